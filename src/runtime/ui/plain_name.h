#pragma once

#include <string>
#include <string_view>

namespace varnel {

/// A person's name from elsewhere, made fit for one line and unable to pose as a role or hide
/// letters: the letters of any script, each with a few marks at most, digits, plain punctuation,
/// and single spaces between them. Format characters, brackets and whatever looks like one,
/// symbols, control characters and bytes that are not UTF-8 are left out, and at most so many
/// letters, digits, punctuation marks and spaces are kept.
std::string PlainName(std::string_view text, size_t letters);

}  // namespace varnel
