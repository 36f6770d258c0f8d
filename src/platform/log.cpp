// Log file writing.
#include "platform/log.h"

#include <cstdarg>
#include <ctime>

namespace platform {

void Log::Open(const std::string& path, bool append) {
  if (file_ != nullptr) std::fclose(file_);
  // Always written at its end, so that a second run of the game adding to it loses nothing.
  if (!append) {
    if (std::FILE* fresh = std::fopen(path.c_str(), "wb")) std::fclose(fresh);
  }
  file_ = std::fopen(path.c_str(), "ab");
  if (file_ != nullptr) Write("Started: %s\n\n", Timestamp().c_str());
}

Log::~Log() {
  if (file_ != nullptr) std::fclose(file_);
}

void Log::Write(const char* format, ...) {
  if (file_ == nullptr) return;
  // Formatted outside the lock, so a slow formatter never holds up another writer.
  char buffer[kMessageLimit];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  Append(buffer);
}

void Log::Append(const char* text) {
  std::lock_guard<std::mutex> guard(lock_);
  if (file_ == nullptr) return;
  std::fputs(text, file_);
  std::fflush(file_);
}

void Log::Close() {
  if (file_ == nullptr) return;
  Write("\nFinished: %s\n", Timestamp().c_str());
  std::lock_guard<std::mutex> guard(lock_);
  std::fclose(file_);
  file_ = nullptr;
}

std::string Log::Timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buffer[21] = {};
  // "%X" in the C locale is hh:mm:ss; the whole stamp fits the 21 characters exactly.
  if (std::strftime(buffer, sizeof buffer, "%X, %d/%m/%Y", &local) == 0) buffer[0] = '\0';
  return buffer;
}

}  // namespace platform
