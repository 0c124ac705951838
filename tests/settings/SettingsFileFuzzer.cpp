#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "settings/SettingsFile.h"

namespace {

// A file in memory, so that every input is also read through the file reader without disk.
struct MemoryFile {
    MemoryFile() : fd(memfd_create("tessary.ini", MFD_CLOEXEC)) {
        if (fd < 0) __builtin_trap();
        path = "/proc/self/fd/" + std::to_string(fd);
    }

    Settings Read(std::string_view text) const {
        const auto size = static_cast<ssize_t>(text.size());
        if (ftruncate(fd, 0) != 0 || pwrite(fd, text.data(), text.size(), 0) != size)
            __builtin_trap();
        Settings settings;
        const SettingsFileRead result = ReadSettingsFile(path, settings);
        const bool small = text.size() <= static_cast<size_t>(kSettingsReadLimit);
        if ((result.state == SettingsFileRead::State::Read) != small) __builtin_trap();
        if (!small && !(settings == Settings{})) __builtin_trap();
        return settings;
    }

    int fd;
    std::string path;
};

}  // namespace

// Any bytes read without a fault; the file reader agrees with the text reader on any file it
// reads, and leaves the settings alone on a file too large to read; and what was read
// is written and read back unchanged, apart from the animation flag written as 0 or 1.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const MemoryFile file;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Settings read;
    ReadSettingsText(text, read);
    const Settings fromFile = file.Read(text);
    if (text.size() <= static_cast<size_t>(kSettingsReadLimit) && !(fromFile == read))
        __builtin_trap();

    Settings again;
    ReadSettingsText(FormatSettings(read), again);
    read.animate = read.animate != 0;
    if (!(again == read)) __builtin_trap();
    return 0;
}
