/*
 * Starts the game under a private Xvfb server, with its standard output or error broken in one of
 * three ways, and lets two computer players run. It then sends the window manager's close request
 * and checks that the process exits with status 0 within three seconds and has rewritten its
 * settings file. XServer picks a display and waits until the server both announces that display
 * and accepts a connection. The fixture makes a temporary home folder holding a settings file,
 * forks the program there with a fixed environment, and polls for its exit without blocking.
 * TearDown kills and removes whatever was started.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr const char* kXvfb = "/usr/bin/Xvfb";

std::string DisplayName(int display) {
    std::string name = ":";
    name += std::to_string(display);
    return name;
}

// An X server of the test's own and no window manager: the test itself sends the close request
// that a window manager sends when the close box is clicked.
class XServer {
  public:
    // The display's number once the server takes connections, or nothing. A display number
    // of its own, far from the :0 and :99 that other servers of the machine tend to take.
    std::optional<int> Start() {
        for (int attempt = 0; attempt < 5; ++attempt) {
            // The process id times 7, plus 131 per retry, modulo 600, gives a display from 300 to
            // 899. For example, pid 1000 on attempt 0 gives 300 + 7000 % 600 = 300 + 400 = 700.
            const int display = 300 + (getpid() * 7 + attempt * 131) % 600;
            if (Launch(display) && Answers(display)) return display;
            // A server that failed to launch or does not answer is killed before the next number
            // is tried.
            Stop();
        }
        return std::nullopt;
    }
    ~XServer() { Stop(); }

  private:
    bool Launch(int display) {
        int ready[2];
        if (pipe(ready) != 0) return false;
        server_ = fork();
        if (server_ == 0) {
            close(ready[0]);
            // The server's own output is silenced, so it does not mix with the test's.
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
            const std::string name = DisplayName(display);
            const std::string fd = std::to_string(ready[1]);
            // -displayfd makes Xvfb write its display number to the pipe once it is ready. With
            // -nolisten tcp it takes only local connections.
            execl(kXvfb, kXvfb, name.c_str(), "-displayfd", fd.c_str(), "-nolisten", "tcp",
                  "-screen", "0", "1024x768x24", static_cast<char*>(nullptr));
            // Reached only if exec fails; _exit skips the forked copy's destructors and stdio
            // buffers.
            _exit(127);
        }
        // The parent closes its copy of the write end, so the read sees end of file if the server
        // dies without writing.
        close(ready[1]);
        pollfd answer{ready[0], POLLIN, 0};
        char number[16] = {};
        // Waits up to 30 seconds for the number. At most 15 bytes are read, so the zeroed buffer
        // keeps a terminator for atoi.
        const bool told = poll(&answer, 1, 30000) == 1 && read(ready[0], number, 15) > 0;
        close(ready[0]);
        // Only the display asked for counts as started.
        return told && std::atoi(number) == display;
    }
    static bool Answers(int display) {
        xcb_connection_t* x = xcb_connect(DisplayName(display).c_str(), nullptr);
        // xcb_connect returns a connection object even when it fails, so the error state is
        // checked and the connection is always released.
        const bool connected = xcb_connection_has_error(x) == 0;
        xcb_disconnect(x);
        return connected;
    }
    void Stop() {
        // Does nothing when no server runs, so both a retry and the destructor may call it.
        if (server_ <= 0) return;
        kill(server_, SIGTERM);
        // Reaps the server so no zombie process is left.
        waitpid(server_, nullptr, 0);
        server_ = -1;
    }

    pid_t server_ = -1;
};
std::string PropertyText(xcb_connection_t* x, xcb_window_t window, xcb_atom_t name) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        x, xcb_get_property(x, 0, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 256), nullptr);
    if (reply == nullptr) return {};
    std::string text(static_cast<const char*>(xcb_get_property_value(reply)),
                     static_cast<std::size_t>(xcb_get_property_value_length(reply)));
    // xcb replies are allocated with malloc and freed by the caller.
    std::free(reply);
    return text;
}

xcb_atom_t Atom(xcb_connection_t* x, const char* name) {
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, std::strlen(name), name), nullptr);
    // A failed lookup gives XCB_ATOM_NONE.
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

// The game's shown window: a child of the root, as no window manager adopts it.
std::optional<xcb_window_t> GameWindow(xcb_connection_t* x, xcb_window_t root) {
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(x, xcb_query_tree(x, root), nullptr);
    if (tree == nullptr) return std::nullopt;
    std::optional<xcb_window_t> found;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    // Stops at the first shown child whose title starts with the game's prefix.
    for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i) {
        xcb_get_window_attributes_reply_t* attributes =
            xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, children[i]), nullptr);
        const bool shown = attributes != nullptr && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(attributes);
        if (shown && PropertyText(x, children[i], XCB_ATOM_WM_NAME).starts_with("Tessary v"))
            found = children[i];
    }
    std::free(tree);
    return found;
}

// The close box: WM_DELETE_WINDOW, as a window manager asks a window to close.
bool RequestClose(int display) {
    int screenNumber = 0;
    xcb_connection_t* x = xcb_connect(DisplayName(display).c_str(), &screenNumber);
    if (xcb_connection_has_error(x) != 0) {
        xcb_disconnect(x);
        return false;
    }
    // The connection's first screen's root is searched.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const std::optional<xcb_window_t> window = GameWindow(x, root);
    if (window) {
        xcb_client_message_event_t close{};
        close.response_type = XCB_CLIENT_MESSAGE;
        // Format 32 makes the data carry 32-bit values, the form a WM_PROTOCOLS message takes.
        close.format = 32;
        close.window = *window;
        close.type = Atom(x, "WM_PROTOCOLS");
        close.data.data32[0] = Atom(x, "WM_DELETE_WINDOW");
        close.data.data32[1] = XCB_CURRENT_TIME;
        // Checked, so that the server has taken the request before the connection closes: a
        // busy server that sees the close first drops what it has not read yet.
        std::free(
            xcb_request_check(x, xcb_send_event_checked(x, 0, *window, XCB_EVENT_MASK_NO_EVENT,
                                                        reinterpret_cast<const char*>(&close))));
    }
    xcb_disconnect(x);
    // False when no matching window was found, which the test reports as no window shown.
    return window.has_value();
}

// Closed means standard output is closed. ErrorClosedWithoutRuntimeFolder means standard error is
// closed and XDG_RUNTIME_DIR is unset. StalledPipe means standard output is a small pipe that
// nobody reads.
enum class Output { Closed, ErrorClosedWithoutRuntimeFolder, StalledPipe };

struct OutputCase {
    std::string name;
    Output output;
};

// Lets gtest name a failing case by its name.
void PrintTo(const OutputCase& c, std::ostream* out) {
    *out << c.name;
}

std::string Contents(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Two computer players and a search time. The test later checks that the file changed and still
// holds that search time.
constexpr const char* kSettings = "topPlayer 1\nbottomPlayer 1\nmaxSearchTime 300\n";

class CloseWithBrokenOutputTest : public testing::TestWithParam<OutputCase> {
  protected:
    void SetUp() override {
        // Skipped rather than failed where Xvfb is not installed.
        if (access(kXvfb, X_OK) != 0) GTEST_SKIP() << "needs Xvfb (package xvfb)";
        std::string pattern = testing::TempDir() + "tessary-close-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        std::filesystem::create_directory(folder / "runtime");
        // The runtime folder is limited to its owner, as Qt expects of XDG_RUNTIME_DIR.
        std::filesystem::permissions(folder / "runtime", std::filesystem::perms::owner_all);
        std::ofstream(folder / "tessary.ini") << kSettings;
        const std::optional<int> started = server.Start();
        ASSERT_TRUE(started) << "Xvfb did not start";
        display = *started;
    }
    void TearDown() override {
        if (program > 0) {
            kill(program, SIGKILL);
            waitpid(program, nullptr, 0);
        }
        if (trace >= 0) close(trace);
        if (!folder.empty()) std::filesystem::remove_all(folder);
    }

    void Start(Output output) {
        // A minimal environment: HOME is the temporary folder, LANG=C keeps the texts
        // untranslated, and the xcb platform makes the program show a real X window on the test's
        // display.
        std::vector<std::string> environment = {
            "PATH=/usr/bin:/bin", "DISPLAY=" + DisplayName(display), "QT_QPA_PLATFORM=xcb",
            "HOME=" + folder.string(), "LANG=C"};
        if (output != Output::ErrorClosedWithoutRuntimeFolder)
            environment.push_back("XDG_RUNTIME_DIR=" + (folder / "runtime").string());
        int channel[2] = {-1, -1};
        if (output == Output::StalledPipe) {
            ASSERT_EQ(0, pipe(channel));
            // Shrinks the pipe to 4096 bytes, so unread output fills it soon and further writes
            // block.
            ASSERT_EQ(4096, fcntl(channel[1], F_SETPIPE_SZ, 4096));
        }
        const std::string errors = (folder / "errors.txt").string();
        program = fork();
        if (program == 0) {
            // The program runs in the temporary folder, where its tessary.ini lies.
            if (chdir(folder.c_str()) != 0) _exit(127);
            const int null = open("/dev/null", O_WRONLY);
            const int errorFile = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            // Standard error always goes to errors.txt, which the assertions print. Standard
            // output goes to the pipe or to /dev/null.
            dup2(output == Output::StalledPipe ? channel[1] : null, STDOUT_FILENO);
            dup2(errorFile, STDERR_FILENO);
            // Closed after the dup2, so the descriptor is really closed when the program starts.
            if (output == Output::Closed) close(STDOUT_FILENO);
            if (output == Output::ErrorClosedWithoutRuntimeFolder) close(STDERR_FILENO);
            // The helper descriptors are closed so they do not leak into the program; -1 and
            // descriptors 0 to 2 are left alone.
            for (const int fd : {null, errorFile, channel[0], channel[1]})
                if (fd > STDERR_FILENO) close(fd);
            std::vector<char*> env;
            for (const std::string& variable : environment)
                env.push_back(const_cast<char*>(variable.c_str()));
            env.push_back(nullptr);
            char* const argv[] = {const_cast<char*>(TESSARY_PROGRAM), nullptr};
            // The program gets only the environment built above.
            execve(TESSARY_PROGRAM, argv, env.data());
            _exit(127);
        }
        // The test keeps the pipe's reading end and never reads.
        trace = channel[0];
        // The parent's write end is closed, so only the program holds one.
        if (channel[1] >= 0) close(channel[1]);
    }

    std::optional<int> EndedWith() {
        int status = 0;
        // With WNOHANG the call returns at once; any result other than the program's pid means it
        // has not ended yet.
        if (waitpid(program, &status, WNOHANG) != program) return std::nullopt;
        // Cleared so TearDown neither kills nor waits for a process already reaped.
        program = -1;
        return status;
    }

    XServer server;
    int display = -1;
    std::filesystem::path folder;
    pid_t program = -1;
    int trace = -1;
};

// Two computers play; five seconds after the start the close box is clicked: the program ends
// within three seconds and has saved its settings, however its output is broken.
TEST_P(CloseWithBrokenOutputTest, TheCloseBoxEndsTheGameAndSaves) {
    Start(GetParam().output);
    std::this_thread::sleep_for(5s);
    const std::optional<int> early = EndedWith();
    // An exit before the close request is a failure of its own; errors.txt tells why.
    ASSERT_FALSE(early) << "the game ended by itself with status " << *early << ": "
                        << Contents(folder / "errors.txt");
    ASSERT_TRUE(RequestClose(display)) << "no game window shown after 5 s";
    const auto closed = Clock::now();
    std::optional<int> status;
    while (!(status = EndedWith()) && Clock::now() - closed < 3s) std::this_thread::sleep_for(20ms);
    ASSERT_TRUE(status) << "still running 3 s after the close request";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
    const std::string saved = Contents(folder / "tessary.ini");
    // The file must differ from the three lines written in SetUp, which shows it was rewritten,
    // and must keep the search time given there.
    EXPECT_NE(saved, kSettings) << "the settings were not saved";
    EXPECT_NE(saved.find("maxSearchTime 300\n"), std::string::npos) << saved;
    // Only with the stalled pipe must the program report on standard error that trace lines were
    // dropped.
    if (GetParam().output == Output::StalledPipe) {
        EXPECT_NE(Contents(folder / "errors.txt").find("lines of the search trace were dropped"),
                  std::string::npos)
            << Contents(folder / "errors.txt");
    }
}

// Each case's name becomes the suffix of its test's name.
INSTANTIATE_TEST_SUITE_P(
    Outputs, CloseWithBrokenOutputTest,
    testing::Values(OutputCase{"StandardOutputClosed", Output::Closed},
                    OutputCase{"StandardErrorClosedWithoutRuntimeFolder",
                               Output::ErrorClosedWithoutRuntimeFolder},
                    OutputCase{"StandardOutputAPipeNobodyReads", Output::StalledPipe}),
    [](const testing::TestParamInfo<OutputCase>& info) { return info.param.name; });

}  // namespace
