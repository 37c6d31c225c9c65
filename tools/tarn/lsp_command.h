// tarn lsp: the language server on standard input and output.
#pragma once

#include <iosfwd>

namespace tarn::tool {

// Messages framed with Content-Length headers, as LSP's base protocol has
// them, until "exit" or the end of input. Returns the exit status.
int lsp_command(std::istream& in, std::ostream& out);

}  // namespace tarn::tool
