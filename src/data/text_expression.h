// The quoted-text expression of SETTEXT: quoted text cut from the statement
// line by position, one text or two joined with "&", or a text followed by
// "& CRLF".
#pragma once

#include <string>
#include <string_view>

namespace tarn::data {

struct TextExpression {
  enum class Result { text, crlf, failed };
  Result result = Result::text;
  std::string text;     // the joined text, or the quoted text of the CRLF form
  std::string_view failure;  // the message when failed
};

// Works on the line alone: a second text is joined only when exactly one
// blank stands on each side of the "&".
TextExpression text_expression(std::string_view line);

}  // namespace tarn::data
