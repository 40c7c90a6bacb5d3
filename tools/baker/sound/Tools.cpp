/*
 * Runs sox, abc2midi and fluidsynth on files in a temporary folder. Each public function builds a
 * command line and gives it to Convert, which writes the input to "in", has Spawn run the program
 * there, searches its log for complaints and returns "out". Sound crosses over as raw stereo
 * floats at SAMPLE_RATE, the form that Audio::FromRaw takes. Every call has its own folder, so
 * threads can convert side by side under the same file names.
 */
#include "baker/sound/Tools.h"

#include "baker/common/Files.h"
#include "baker/common/Text.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <glib.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>

namespace baker {

namespace {

// Leaves effects room to make a sound 5 times, or about 14 dB, louder before it clips.
constexpr double EFFECTS_PEAK = 0.2;

// Repeatable noise, no dither, warnings shown, and no threads beside the baker's own.
const std::string SOX = "sox -R -D -V2 --single-threaded";
const std::string RAW = fmt::format("-t f32 -r {} -c {}", SAMPLE_RATE, CHANNELS);

class ScratchFolder {
public:
    ScratchFolder() : path(g_dir_make_tmp("tumblix-baker-XXXXXX", nullptr), g_free)
    {
        if (!path) {
            throw std::runtime_error("cannot make a temporary folder");
        }
    }

    ~ScratchFolder()
    {
        // With an error code remove_all reports failures instead of throwing, which matters in a
        // destructor that may run during another exception.
        std::error_code ignored;
        std::filesystem::remove_all(path.get(), ignored);
    }

    Path operator/(const char* name) const { return Path(path.get()) / name; }

private:
    std::unique_ptr<gchar, decltype(&g_free)> path;
};

/// Runs a program in the folder, without a shell, and returns its status. What it prints goes to the file "log".
int Spawn(Arguments arguments, const ScratchFolder& folder)
{
    // posix_spawnp wants writable strings and a null at the end. The pointers lead into
    // `arguments`, which must not change until the program has started.
    std::vector<char*> pointers;
    for (std::string& argument : arguments) {
        pointers.push_back(argument.data());
    }
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions run in this order in the child: the folder has to change before "log" is opened,
    // and the output must lead there before the errors are joined to it.
    posix_spawn_file_actions_addchdir_np(&actions, (folder / ".").c_str());
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "log", O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);

    int status = 0;
    // When the start fails there is no child, and waitpid is skipped.
    if (error != 0 || waitpid(child, &status, 0) != child) {
        throw std::runtime_error(fmt::format("cannot run {}: is it installed?", arguments[0]));
    }
    // This is the raw wait status. It is 0 only after a normal exit with 0, so a program killed by
    // a signal counts as failed too.
    return status;
}

/// Runs a command that turns the file "in" into the file "out".
std::string Convert(std::string_view input, const std::string& command, const Arguments& more = {})
{
    Arguments arguments = Split(command);
    // `command` is split into words, so an argument that may contain spaces, such as a path,
    // belongs in `more`.
    arguments.insert(arguments.end(), more.begin(), more.end());

    const ScratchFolder scratch;
    WriteFile(scratch / "in", input);
    bool failed = Spawn(arguments, scratch) != 0;
    const std::string printed = fmt::format("{}", fmt::join(Split(ReadFile(scratch / "log")), " "));

    // abc2midi succeeds whatever it thinks of a score, and so does sox when it clips.
    for (const char* complaint : {"Error", "Warning", "clipped"}) {
        failed = failed || printed.find(complaint) != std::string::npos;
    }
    if (failed) {
        throw std::runtime_error(fmt::format("{} says: {:.400}", arguments[0], printed));
    }
    return ReadFile(scratch / "out");
}

} // namespace

Audio Synthesise(const Arguments& arguments)
{
    // The input is sox's null file, and the empty "in" goes unused. One channel is made, and the
    // raw output format turns it into two.
    return Audio::FromRaw(Convert("", fmt::format("{} -r {} -c 1 -n {} out synth {} vol {}", SOX, SAMPLE_RATE, RAW,
                                                  fmt::join(arguments, " "), EFFECTS_PEAK)));
}

Audio ApplyEffects(Audio audio, const Arguments& effects)
{
    // The peak must not be 0; Mixer refuses silence before it calls this.
    audio.Scale(EFFECTS_PEAK / audio.Peak());
    return Audio::FromRaw(Convert(audio.Raw(), fmt::format("{0} {1} in {1} out", SOX, RAW), effects));
}

std::string AbcToMidi(std::string_view abc)
{
    return Convert(abc, "abc2midi in -o out");
}

Audio PlayMidi(std::string_view midi)
{
    // Looked up once, by the first thread to get here. If that throws, the next call tries again.
    static const Path INSTRUMENTS = FindSystemFile("sounds", "TimGM6mb.sf2", "timgm6mb-soundfont");
    const std::string command = fmt::format("fluidsynth -niq -f /dev/null -R 0 -C 0 -r {} -T raw -O float -F out "
                                            "-o synth.dynamic-sample-loading=1 -o synth.lock-memory=0",
                                            SAMPLE_RATE);
    return Audio::FromRaw(Convert(midi, command, {INSTRUMENTS, "in"}));
}

std::string EncodeOgg(const Audio& audio)
{
    return Convert(audio.Raw(), fmt::format("{} {} in -t ogg -C 4 out", SOX, RAW));
}

Audio DecodeOgg(std::string_view ogg)
{
    return Audio::FromRaw(Convert(ogg, fmt::format("{} -t ogg in {} out", SOX, RAW)));
}

} // namespace baker
