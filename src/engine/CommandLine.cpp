/*
 * Turns the arguments into options and works out the folders the game uses. parseCommandLine walks
 * the arguments once, stops at the first error and then checks the rules that span several
 * options. The folder functions try their sources in a fixed order, and the environment and folder
 * tests are passed in as functions. The folders they return end with '/', so callers can append a
 * name directly.
 */
#include "engine/CommandLine.hpp"

#include <charconv>
#include <filesystem>
#include <string_view>
#include <utility>

namespace zm {

namespace {

// An empty path stays empty; adding a slash would turn it into the root folder.
std::string withSlash(std::string path) {
    if (!path.empty() && path.back() != '/') {
        path += '/';
    }
    return path;
}

/// A whole number of frames, 1 or more, written in decimal digits only.
bool parseFrames(const std::string& text, long& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // from_chars stops at the first character it cannot use, so "12x" yields 12 and is refused by
    // ptr == end. It also reads a minus sign, so "-3" is refused by out >= 1, and a number too big
    // for long by ec.
    return !text.empty() && ec == std::errc() && ptr == end && out >= 1;
}

/// A level's short id: digits, an underscore, digits ("1_1"). It becomes part of a file name.
bool isLevelId(const std::string& text) {
    // Splits at the first underscore, so "1_1_2" fails because its second part, "1_2", is not all
    // digits.
    const auto underscore = text.find('_');
    const auto digits = [](std::string_view part) {
        return !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos;
    };
    const std::string_view all(text);
    return underscore != std::string::npos && digits(all.substr(0, underscore)) && digits(all.substr(underscore + 1));
}

const char* envValue(const EnvLookup& env, const char* name) {
    const char* value = env(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

// The field of an option that takes a text, or null when name is not such an option.
std::string* textOption(CommandLineOptions& o, const std::string& name) {
    const std::pair<const char*, std::string*> table[] = {
        {"--screenshot", &o.screenshot},    {"--bundle", &o.bundle}, {"--events", &o.events},
        {"--log-messages", &o.logMessages}, {"--level", &o.level},
    };
    // The pointer returned leads into the caller's options, so a match can be filled in place.
    for (const auto& [option, field] : table) {
        if (name == option) {
            return field;
        }
    }
    return nullptr;
}

} // namespace

std::string commandLineUsage() {
    return "usage: zellmorvo [options]\n"
           "  --headless         run without a window\n"
           "  --frames N         quit after N frames\n"
           "  --fixed-step       advance the clock 1/60 s per frame and do not wait between frames\n"
           "  --screenshot FILE  write the last frame to FILE as a PNG (needs a window)\n"
           "  --bundle DIR       read the game's assets from DIR (the folder holding zellMorvo_)\n"
           "  --no-audio         do not start the audio patch\n"
           "  --events FILE      replay the input in FILE: '<frame> down|move|up <x> <y> <button>',\n"
           "                     '<frame> key <code>' or '<frame> drop <path>', one event a line\n"
           "  --log-messages FILE  write every message sent to the audio patch to FILE\n"
           "  --level ID         open the play screen of level ID (such as 1_1) instead of the title\n"
           "  --save-every-frame write the save file every frame (developer crash tests of the save)\n"
           "  --quick-win        win every level as soon as its waves start, at the first room placed\n"
           "                     (developer option for tests of the whole game)\n"
           "  --help             show this text\n";
}

CommandLineResult parseCommandLine(const std::vector<std::string>& args) {
    CommandLineResult result;
    CommandLineOptions& o = result.options;
    for (std::size_t i = 0; i < args.size() && result.ok(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        // Splits at the first '=' only, so "--bundle=a=b" gives the value "a=b". Arguments that do
        // not begin with "--" are left whole.
        if (const auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name.resize(eq);
        }
        const auto flag = [&](bool& field) {
            if (inlineValue) {
                result.error = name + " takes no value";
            }
            field = true;
        };
        // Takes the text after '=' or else the next argument, moving i so that the loop does not
        // read it again. The next argument is taken whatever it looks like: "--bundle --headless"
        // names a folder "--headless".
        const auto value = [&]() -> std::string {
            if (inlineValue) {
                return *inlineValue;
            }
            if (i + 1 >= args.size()) {
                result.error = name + " needs a value";
                return {};
            }
            return args[++i];
        };
        if (name == "--headless") {
            flag(o.headless);
        } else if (name == "--fixed-step") {
            flag(o.fixedStep);
        } else if (name == "--no-audio") {
            flag(o.noAudio);
        } else if (name == "--save-every-frame") {
            flag(o.saveEveryFrame);
        } else if (name == "--quick-win") {
            flag(o.quickWin);
        } else if (name == "--help" || name == "-h") {
            flag(o.help);
        } else if (name == "--frames") {
            const std::string text = value();
            long frames = 0;
            // The ok() test comes first so that a "needs a value" error is not replaced by this
            // one.
            if (result.ok() && !parseFrames(text, frames)) {
                result.error = "--frames: '" + text + "' is not a whole number of frames (1 or more)";
            }
            o.frames = frames;
        } else if (std::string* field = textOption(o, name)) {
            std::string text = value();
            if (result.ok() && text.empty()) {
                result.error = name + " needs a non-empty value";
            }
            *field = std::move(text);
        } else if (name.rfind("-", 0) == 0) {
            result.error = "unknown option '" + args[i] + "'";
        } else {
            result.error = "unexpected argument '" + args[i] + "'";
        }
    }
    // Checked after the loop, so when --level is repeated only the last id counts.
    if (result.ok() && !o.level.empty() && !isLevelId(o.level)) {
        result.error = "--level: '" + o.level + "' is not a level id such as 1_1";
    }
    // Needs both options, which may come in either order, so it too waits for the end of the loop.
    if (result.ok() && o.headless && !o.screenshot.empty()) {
        result.error = "--screenshot needs a window; it cannot be used with --headless";
    }
    if (!result.ok()) {
        // A failed parse hands back defaults, so even a --help given before the bad argument is
        // dropped.
        result.options = {};
    }
    return result;
}

std::string findBundleRoot(const CommandLineOptions& options, const std::string& exeDir, const EnvLookup& env,
                           const DirExists& exists, std::string* error) {
    // A root named by the user is final: when it lacks the folder the search fails with its source
    // named, and does not go on to the next place.
    const auto explicitRoot = [&](const std::string& root, const std::string& source) -> std::string {
        const std::string dir = withSlash(root);
        if (exists(dir + "zellMorvo_")) {
            return dir;
        }
        if (error != nullptr) {
            *error = source + ": no zellMorvo_ folder in " + dir;
        }
        return {};
    };
    if (!options.bundle.empty()) {
        return explicitRoot(options.bundle, "--bundle");
    }
    if (const char* fromEnv = envValue(env, "ZELLMORVO_BUNDLE")) {
        return explicitRoot(fromEnv, "ZELLMORVO_BUNDLE");
    }
    const std::string exe = withSlash(exeDir);
    // For an executable in /opt/game these are /opt/game/bundle/ and
    // /opt/game/../share/zellmorvo/.
    const std::string candidates[] = {exe + "bundle/", exe + "../share/zellmorvo/"};
    for (const std::string& candidate : candidates) {
        if (exists(candidate + "zellMorvo_")) {
            return candidate;
        }
    }
    if (error != nullptr) {
        *error = "no asset bundle found: looked for zellMorvo_ in " + candidates[0] + " and " + candidates[1] +
                 " (give one with --bundle DIR or ZELLMORVO_BUNDLE)";
    }
    return {};
}

std::string findDocumentsFolder(const EnvLookup& env) {
    if (const char* docs = envValue(env, "ZELLMORVO_DOCS")) {
        // This variable names the folder itself, so no zellmorvo/ is added as it is below.
        return withSlash(docs);
    }
    if (const char* data = envValue(env, "XDG_DATA_HOME")) {
        return withSlash(data) + "zellmorvo/";
    }
    const char* home = envValue(env, "HOME");
    // Without HOME the folder is relative to the working directory: ./.local/share/zellmorvo/.
    return withSlash(home != nullptr ? home : ".") + ".local/share/zellmorvo/";
}

std::string executableDir(const char* argv0) {
    std::error_code ec;
    // The link names the running file whatever argv0 says; argv0 serves only when the link cannot
    // be read.
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) {
        exe = std::filesystem::absolute(argv0 != nullptr ? argv0 : ".", ec);
    }
    return withSlash(exe.parent_path().string());
}

} // namespace zm
