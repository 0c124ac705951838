#include "settings/SettingsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#include "settings/FollowLinks.h"

#include "record/SettingsTable.h"

namespace {

constexpr const char* kHeader =
    "Tessary v1.2 - a Kalah game\n"
    "-----------------------\n"
    "Options & Scores:\n";

// A line is read in pieces of at most this many bytes, as fgets with a 256-byte buffer does.
constexpr size_t kPieceLength = 255;
constexpr size_t kReadBufferSize = 64 * 1024;

// White space as the C library's "C" locale has it, whatever locale the program runs in.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The integer at the start of `text` as scanf's "%d" takes it: blanks, an optional sign, at
// least one digit, up to the first non-digit. A value outside 32 bits gives nothing, like a
// missing one, instead of scanf's undefined result.
std::optional<int32_t> ParseInteger(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    if (i == text.size() || !IsDigit(text[i])) return std::nullopt;

    const int64_t limit = negative ? -int64_t{INT32_MIN} : int64_t{INT32_MAX};
    int64_t magnitude = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > limit) return std::nullopt;
    }
    return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

// Applies one piece of a line. The value counts only when the line starts with the key itself,
// followed by white space. The C functions see a piece only up to its first NUL byte; a NUL is
// neither white space nor a digit nor part of a key, so every scan here stops at it just the same.
void ApplyLine(std::string_view line, Settings& settings) {
    if (line.empty() || IsBlank(line[0])) return;  // no key at the start of the line
    size_t wordEnd = 0;
    while (wordEnd < line.size() && !IsBlank(line[wordEnd])) ++wordEnd;
    const SettingRow* row = FindSetting(line.substr(0, wordEnd));
    if (row == nullptr) return;

    const std::optional<int32_t> value = ParseInteger(line.substr(wordEnd));
    if (value) SetSettingValue(settings, *row, *value);
}

// Cuts a stream of bytes into the pieces that fgets would return: a piece ends after a line
// feed or after kPieceLength bytes, whichever comes first. A carriage return before a line feed
// needs no care of its own: it is white space and never pushes a key out of its place. Pieces
// that lie whole in the bytes fed are handled where they lie; only a piece cut by the end of
// the bytes is copied.
class LineReader {
  public:
    explicit LineReader(Settings& settings) : settings_(settings) {}

    void Feed(std::string_view bytes) {
        while (!bytes.empty()) {
            if (length_ == 0) {
                // A line feed alone is an empty line: it changes nothing.
                const size_t first = bytes.find_first_not_of('\n');
                bytes.remove_prefix(first == std::string_view::npos ? bytes.size() : first);
                if (bytes.empty()) return;
            }
            const size_t room = kPieceLength - length_;
            const size_t take = std::min(room, bytes.size());
            const void* feed = std::memchr(bytes.data(), '\n', take);
            const size_t end =
                feed != nullptr
                    ? static_cast<size_t>(static_cast<const char*>(feed) - bytes.data()) + 1
                    : take;
            const bool complete = feed != nullptr || end == room;
            if (length_ == 0 && complete) {
                ApplyLine(bytes.substr(0, end), settings_);
            } else {
                std::memcpy(piece_ + length_, bytes.data(), end);
                length_ += end;
                if (complete) EndPiece();
            }
            bytes.remove_prefix(end);
        }
    }

    // Hands over the last line when the stream ends without a line feed.
    void Finish() {
        if (length_ > 0) EndPiece();
    }

  private:
    void EndPiece() {
        ApplyLine(std::string_view(piece_, length_), settings_);
        length_ = 0;
    }

    Settings& settings_;
    char piece_[kPieceLength];
    size_t length_ = 0;
};

SettingsFileRead Unreadable(const std::string& path, int error) {
    return {SettingsFileRead::State::Unreadable, SystemFailure(path, error)};
}

// Opens the file and checks that it may be read: on success `fd` is open and the result says
// Read. Non-blocking, so that a FIFO without a writer cannot hang the caller.
SettingsFileRead OpenSettingsFile(const std::string& path, int& fd) {
    fd = -1;
    const LinkEnd end = FollowLinks(path);
    if (end.refusal) return {SettingsFileRead::State::Unreadable, end.refusal};
    const int opened = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (opened < 0 && errno == ENOENT) return {};
    if (opened < 0) return Unreadable(path, errno);
    struct stat status;
    SettingsFileRead result{SettingsFileRead::State::Read, {}};
    if (fstat(opened, &status) != 0) {
        result = Unreadable(path, errno);
    } else if (S_ISDIR(status.st_mode)) {
        result = Unreadable(path, EISDIR);
    } else if (!S_ISREG(status.st_mode)) {
        result = {SettingsFileRead::State::Unreadable,
                  {SettingsFailure::Reason::NotARegularFile, 0, path}};
    } else if (status.st_size > kSettingsReadLimit) {
        result = Unreadable(path, EFBIG);
    }
    if (result.state == SettingsFileRead::State::Read) {
        fd = opened;
    } else {
        close(opened);
    }
    return result;
}

// Reads to the end into `settings`; a file that has grown past the limit since it was opened
// is given up like one that was too large from the start.
SettingsFileRead ReadOpenFile(const std::string& path, int fd, Settings& settings) {
    LineReader reader(settings);
    char buffer[kReadBufferSize];
    for (size_t total = 0;;) {
        const ssize_t count = read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return Unreadable(path, errno);
        if (count == 0) break;
        total += static_cast<size_t>(count);
        if (total > kSettingsReadLimit) return Unreadable(path, EFBIG);
        reader.Feed(std::string_view(buffer, static_cast<size_t>(count)));
    }
    reader.Finish();
    return {SettingsFileRead::State::Read, {}};
}

}  // namespace

SettingsFileRead ReadSettingsFile(const std::string& path, Settings& settings) {
    int fd = -1;
    SettingsFileRead result = OpenSettingsFile(path, fd);
    if (fd < 0) return result;
    Settings read = settings;
    result = ReadOpenFile(path, fd, read);
    close(fd);
    if (result.state == SettingsFileRead::State::Read) settings = read;
    return result;
}

SettingsFileRead ProbeSettingsFile(const std::string& path) {
    int fd = -1;
    const SettingsFileRead result = OpenSettingsFile(path, fd);
    if (fd >= 0) close(fd);
    return result;
}

void ReadSettingsText(std::string_view text, Settings& settings) {
    LineReader reader(settings);
    reader.Feed(text);
    reader.Finish();
}

std::string FormatSettings(const Settings& settings) {
    std::string text = kHeader;
    for (const SettingRow& row : kSettingsTable) {
        int32_t value = SettingValue(settings, row);
        if (row.writtenAsFlag) value = value != 0;
        text += row.key;
        text += ' ';
        text += std::to_string(value);
        text += '\n';
    }
    return text;
}
