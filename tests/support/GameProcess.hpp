#pragma once

// The built game, run as a child process the way a player starts it, in a documents folder of its own: input
// from an event script, a fixed frame step, no audio patch, and every audio message written to a log.

#include "core/persistence.hpp"
#include "support/ScratchDir.hpp"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace zm::test {

/// One line of the game's message log: the frame in which a message went to the audio patch, its selector and
/// its arguments as text.
struct LoggedMessage {
    long frame = 0;
    std::string selector;
    std::vector<std::string> args;
};

class GameProcess {
public:
    static constexpr int kDidNotExit = -1;

    GameProcess() : scratch_("zm_game_") { std::filesystem::create_directories(docs()); }

    /// A window needs an X server: tests that run the game skip without one (scripts/test.sh gives them one).
    static bool haveDisplay() {
        const char* display = std::getenv("DISPLAY");
        return display != nullptr && *display != '\0';
    }

    /// The documents folder the game gets as ZELLMORVO_DOCS.
    std::filesystem::path docs() const { return scratch_.path() / "docs"; }
    std::filesystem::path saveFile() const { return docs() / "storage.lua"; }

    /// Writes the save file the game starts from.
    void writeSave(const std::string& text) const { write(saveFile(), text); }

    /// Runs the game with options after --fixed-step --no-audio, the event script at eventsPath and the message
    /// log, and waits for it. Returns its exit code, or kDidNotExit when a signal ended it.
    int run(const std::string& eventsPath, const std::vector<std::string>& options) {
        std::vector<std::string> args = {
            ZM_BUILD_DIR "/zellmorvo", "--fixed-step",    "--no-audio", "--events", eventsPath,
            "--log-messages",          logFile().string()};
        args.insert(args.end(), options.begin(), options.end());
        const pid_t pid = ::fork();
        if (pid == 0) {
            const int console = ::open(consoleFile().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(console, STDOUT_FILENO);
            ::dup2(console, STDERR_FILENO);
            ::setenv("ZELLMORVO_DOCS", docs().c_str(), 1);
            ::setenv("ZELLMORVO_BUNDLE", ZM_BUNDLE_DIR, 1);
            std::vector<char*> argv;
            for (std::string& arg : args) {
                argv.push_back(arg.data());
            }
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        int status = 0;
        if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) {
            return kDidNotExit;
        }
        return WEXITSTATUS(status);
    }

    /// What the game printed on both outputs.
    std::string console() const { return read(consoleFile()); }

    /// The message log, in the order sent.
    std::vector<LoggedMessage> messages() const {
        std::vector<LoggedMessage> out;
        std::istringstream lines(read(logFile()));
        std::string line;
        while (std::getline(lines, line)) {
            std::istringstream words(line);
            LoggedMessage message;
            words >> message.frame >> message.selector;
            for (std::string arg; words >> arg;) {
                message.args.push_back(arg);
            }
            out.push_back(std::move(message));
        }
        return out;
    }

    /// The save file as the game reads it back.
    persistence::LoadResult save() const { return persistence::load(saveFile().string()); }

private:
    std::filesystem::path logFile() const { return scratch_.path() / "messages.log"; }
    std::filesystem::path consoleFile() const { return scratch_.path() / "console.txt"; }

    static void write(const std::filesystem::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string read(const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    ScratchDir scratch_;
};

} // namespace zm::test
