// The game's log file, "Vantrel.log": a start line, one message per Write, a finish line.
#pragma once

#include <cstdio>
#include <mutex>
#include <string>

namespace platform {

// The log's game path, beside the executable in the program folder (ResolvePath finds it).
inline constexpr char kLogFile[] = "Vantrel.log";

class Log {
 public:
  static constexpr std::size_t kMessageLimit =
      1024;  // characters of one message, terminator included

  Log() = default;
  // Creates or truncates the file and writes the start line. A file that cannot be created
  // leaves logging switched off: every Write and the closing do nothing.
  explicit Log(const std::string& path) { Open(path); }
  // As the constructor, for a log made before its file is chosen; `append` adds to the file
  // instead (a second run of the game that shares the first one's log).
  void Open(const std::string& path, bool append = false);
  Log(const Log&) = delete;
  Log& operator=(const Log&) = delete;
  ~Log();

  bool IsOpen() const { return file_ != nullptr; }

  // printf-style; a message of kMessageLimit characters or more is cut to fit. The text is on
  // disk when Write returns. Safe from any thread.
  void Write(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // Writes the finish line and closes the file. Further writes do nothing.
  void Close();

  // Local time as "hh:mm:ss, dd/mm/yyyy".
  static std::string Timestamp();

 private:
  void Append(const char* text);

  std::FILE* file_ = nullptr;
  std::mutex lock_;
};

}  // namespace platform
