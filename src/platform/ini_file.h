// The Windows profile functions the game reads and writes its 8-bit INI files with.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// The rules every function below follows, as Windows does:
// - `file` is a game path, resolved with ResolvePath against the current folder.
// - Section and key names match without regard to ASCII case; whitespace around section names,
//   keys and values is ignored; a line "key=value" splits at its first '='; lines starting with
//   ';' are comments; keys before the first section belong to no section. When a section or a key
//   appears twice, the first one counts (keys are only looked for in the first matching section).
// - A UTF-8 byte order mark at the start is ignored; lines end in LF, CR LF or CR.
// - Reading never writes and never fails visibly: a missing or unreadable file, section or key,
//   and an empty value, give the default.

// The key's value as a signed integer: leading whitespace skipped, an optional '-' or '+', then
// decimal digits (or hexadecimal after "0x") up to the first other character. A value that does
// not start with a digit is 0. Values past 32 bits wrap like a 32-bit int.
int GetPrivateProfileIntA(std::string_view section, std::string_view key, int defaultValue,
                          std::string_view file);

// The key's text value, without surrounding whitespace and without one pair of matching quotes
// (" or ') around it, cut to bufferSize - 1 characters the way the caller's buffer would hold it
// (bufferSize 0 gives an empty string). The default, without its trailing spaces, when missing.
std::string GetPrivateProfileStringA(std::string_view section, std::string_view key,
                                     std::string_view defaultValue, std::size_t bufferSize,
                                     std::string_view file);

// Sets the key to `value` as the line "key=value", replacing the first matching key of the first
// matching section, or adding the key at the end of that section, or the section at the end of
// the file; creates the file when missing (not its folder). Every other byte of the file stays as
// it was; new lines end the way the file's lines do (CR LF for a new file). The file is replaced
// whole through a temporary file beside it, so a failed write leaves the old file untouched.
// Returns false when the file can't be read or written, when the key is empty, or when a name or
// the value holds a line break or NUL (it would change the file's other lines).
bool WritePrivateProfileStringA(std::string_view section, std::string_view key,
                                std::string_view value, std::string_view file);

}  // namespace platform
