/*
 * Cuts one or two quoted texts out of a statement line by counting positions from the quotes,
 * without splitting the line into words. Failures come back as a message in the result, so the
 * caller does the reporting.
 */
#include "data/text_expression.h"

namespace tarn::data {

namespace {

constexpr std::string_view invalid_string = "Error:Invalid String!";
constexpr std::string_view nothing_after = "Operator '&' exists,string after missing or space is to big!";

char at(std::string_view s, std::size_t i) { return i < s.size() ? s[i] : '\0'; }

TextExpression failed(std::string_view message) { return {TextExpression::Result::failed, {}, message}; }

}  // namespace

TextExpression text_expression(std::string_view line) {
  const std::size_t q1 = line.find('"');
  const std::size_t q2 = q1 == std::string_view::npos ? q1 : line.find('"', q1 + 1);
  if (q2 == std::string_view::npos) return failed(invalid_string);
  std::string text(line.substr(q1 + 1, q2 - q1 - 1));
  // With q2 the first text's closing quote, "&" must be at q2+2 and the next text at q2+4. For
  // "Hi" & "you" starting at 0, these are 3, 5 and 7.
  const bool ampersand = at(line, q2 + 2) == '&';
  if (!ampersand) return {TextExpression::Result::text, std::move(text), {}};
  // Keeps the substr and index below inside the line.
  if (line.size() <= q2 + 4) return failed(nothing_after);
  if (line.substr(q2 + 4, 4) == "CRLF") return {TextExpression::Result::crlf, std::move(text), {}};
  if (line[q2 + 4] == '"') {
    const std::size_t q3 = q2 + 4;
    const std::size_t q4 = line.find('"', q3 + 1);
    if (q4 == std::string_view::npos) return failed(invalid_string);
    text.append(line.substr(q3 + 1, q4 - q3 - 1));
  }
  return {TextExpression::Result::text, std::move(text), {}};
}

}  // namespace tarn::data
