/*
 * Plays notes through FluidSynth, or through the sine voices once loading has failed. The
 * constructor hands the load to a worker thread, which sets one of two flags as its last step.
 * Either flag makes the engine ready, and the base class renders silence until then. The flags are
 * stored with release and read with acquire order, so whoever sees one set also sees what the
 * worker wrote before it. Until then the FluidSynth objects belong to the worker alone.
 */
#include "app/soundfont_synthesizer.hpp"

#include <fluidsynth.h>
#include <glib.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <mutex>
#include <system_error>

namespace app {

namespace {

// General MIDI: program numbers counted from 0, channels from 0 (channel 10 is 9).
struct Program {
    int channel, bank, program;
};
// The rows must stand in the order of Instrument's numeric values, since program_of uses the value
// as the index.
constexpr std::array<Program, 3> programs{{
    {0, 0, 0},    // piano: Acoustic Grand Piano
    {9, 128, 0},  // percussion: the standard drum kit
    {1, 0, 33},   // bass: Electric Bass (finger)
}};

const Program& program_of(Instrument instrument) { return programs[static_cast<std::size_t>(instrument)]; }

// One piano note at velocity 100 peaks near 0.2 at this gain; the limiter takes care of chords.
constexpr double synth_gain = 1.0;

// FluidSynth logs to standard error by default; the course answers for itself. Debian's
// FluidSynth also tries a file it cannot read as DLS through libInstPatch, which complains
// through GLib's log (its messages carry no domain): those are silenced too.
void silence_fluidsynth_log() {
    // The log handlers belong to the whole process, and both the constructor and
    // fluidsynth_default come here, so they are installed once.
    static std::once_flag once;
    std::call_once(once, [] {
        for (int level = 0; level < LAST_LOG_LEVEL; ++level) fluid_set_log_function(level, nullptr, nullptr);
        g_log_set_handler(nullptr, static_cast<GLogLevelFlags>(G_LOG_LEVEL_MASK | G_LOG_FLAG_FATAL | G_LOG_FLAG_RECURSION),
                          [](const gchar*, GLogLevelFlags, const gchar*, gpointer) {}, nullptr);
    });
}

std::uint32_t little_endian_32(const char* bytes) {
    std::uint32_t v = 0;
    // Starts at the last byte, the most significant: 00 10 00 00 gives 4096. The cast keeps bytes
    // from 0x80 up from being extended as negative numbers.
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[i]);
    return v;
}

}  // namespace

void SoundfontSynthesizer::Deleter::operator()(fluid_settings_t* settings) const { delete_fluid_settings(settings); }
void SoundfontSynthesizer::Deleter::operator()(fluid_synth_t* synth) const { delete_fluid_synth(synth); }

SoundfontSynthesizer::SoundfontSynthesizer(std::filesystem::path soundfont, std::ostream& diagnostics) {
    silence_fluidsynth_log();
    std::packaged_task<bool()> task([this, soundfont = std::move(soundfont), &diagnostics] {
        std::string error = load(soundfont);
        if (error.empty()) {
            ready_.store(true, std::memory_order_release);
            return true;
        }
        diagnostics << sine_fallback_line(soundfont, error) << std::flush;
        // Must come after the diagnostic line, which still uses the text, and before failed_ is
        // set, which lets other threads read it.
        failure_ = std::move(error);
        failed_.store(true, std::memory_order_release);
        // True here too, because the sine voices can sound: waiters learn that the engine is
        // usable, not which one it is.
        return true;
    });
    // The future has to be taken before the task moves into the thread. It is shared so that
    // wait_until_ready can be called more than once.
    loaded_ = task.get_future().share();
    worker_ = std::thread(std::move(task));
}

SoundfontSynthesizer::~SoundfontSynthesizer() {
    // The worker uses this object's members, so destruction waits for a load still in progress.
    if (worker_.joinable()) worker_.join();
}

bool SoundfontSynthesizer::wait_until_ready() { return loaded_.get(); }

std::string SoundfontSynthesizer::failure() const {
    // failure_ is read only once the flag is set; before that the worker may be writing it.
    return failed_.load(std::memory_order_acquire) ? failure_ : std::string();
}

std::string SoundfontSynthesizer::fluidsynth_default() {
    silence_fluidsynth_log();
    std::unique_ptr<fluid_settings_t, Deleter> settings(new_fluid_settings());
    char* file = nullptr;
    if (!settings || fluid_settings_getstr_default(settings.get(), "synth.default-soundfont", &file) != FLUID_OK || !file)
        return {};
    // The text is copied into the returned string before the settings are destroyed.
    return file;
}

std::string SoundfontSynthesizer::sine_fallback_line(const std::filesystem::path& soundfont, const std::string& why) {
    return "piano-course: SoundFont " + soundfont.string() + ": " + why +
           "; notes play on the built-in sine synthesizer\n";
}

bool SoundfontSynthesizer::ready() const {
    return ready_.load(std::memory_order_acquire) || failed_.load(std::memory_order_acquire);
}

// On the worker thread: nothing else touches FluidSynth until ready_ is set.
std::string SoundfontSynthesizer::load(const std::filesystem::path& soundfont) {
    // The settings are filled in before the synthesizer is made from them, as it takes values such
    // as the sample rate at creation.
    settings_.reset(new_fluid_settings());
    if (!settings_) return "FluidSynth could not make its settings";
    fluid_settings_setnum(settings_.get(), "synth.sample-rate", samples_per_second);
    fluid_settings_setnum(settings_.get(), "synth.gain", synth_gain);
    fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings_.get(), "synth.reverb.active", 0);
    fluid_settings_setint(settings_.get(), "synth.chorus.active", 0);
    // One thread at a time calls FluidSynth (this worker, then the rendering thread), so
    // its own locking is not needed.
    fluid_settings_setint(settings_.get(), "synth.threadsafe-api", 0);
    synth_.reset(new_fluid_synth(settings_.get()));
    if (!synth_) return "FluidSynth could not make a synthesizer";
    // The last argument leaves the channels' programs alone, since the loop below selects each one
    // explicitly.
    const int font = fluid_synth_sfload(synth_.get(), soundfont.c_str(), 0);
    if (font == FLUID_FAILED) return "FluidSynth could not read it as a SoundFont";
    // A file may load and still lack one of these; without bass, for example, the message names
    // program 33 in bank 0.
    for (const Program& p : programs)
        if (fluid_synth_program_select(synth_.get(), p.channel, font, p.bank, p.program) != FLUID_OK)
            return "it has no General MIDI program " + std::to_string(p.program) + " in bank " +
                   std::to_string(p.bank);
    return {};
}

void SoundfontSynthesizer::start_voice(std::uint32_t voice, const NoteEvent& note) {
    if (failed_.load(std::memory_order_acquire)) return fallback_.start(voice, note);
    const Program& p = program_of(note.instrument);
    fluid_synth_noteon(synth_.get(), p.channel, note.key, note.velocity);
    // The key is a safe index because schedule has clamped it to 0..127. If voice 5 holds a key
    // and voice 8 strikes it, 8 is stored, so the later release of 5 sends nothing and that of 8
    // sends the note-off.
    key_holders_[static_cast<std::size_t>(note.instrument)][static_cast<std::size_t>(note.key)] = voice;
}

void SoundfontSynthesizer::release_voice(std::uint32_t voice, const NoteEvent& note) {
    if (failed_.load(std::memory_order_acquire)) return fallback_.release(voice);
    auto& holder = key_holders_[static_cast<std::size_t>(note.instrument)][static_cast<std::size_t>(note.key)];
    if (holder != voice) return;  // a later note on the key has taken it over
    // Zero stands for no holder, as voice numbers skip it.
    holder = 0;
    fluid_synth_noteoff(synth_.get(), program_of(note.instrument).channel, note.key);
}

void SoundfontSynthesizer::render_voices(float* out, int frames) {
    if (failed_.load(std::memory_order_acquire)) return fallback_.render(out, frames);
    // Both channels go into one buffer: left from offset 0 and right from offset 1, each stepping
    // by 2.
    fluid_synth_write_float(synth_.get(), frames, out, 0, 2, out, 1, 2);
}

bool SoundfontSynthesizer::voices_sounding() const {
    if (failed_.load(std::memory_order_acquire)) return fallback_.sounding();
    // This can be asked while the SoundFont still loads, when synth_ is the worker's and must not
    // be touched.
    if (!ready_.load(std::memory_order_acquire)) return false;
    return fluid_synth_get_active_voice_count(synth_.get()) > 0;
}

std::optional<std::string> SoundfontSynthesizer::unusable(const std::filesystem::path& soundfont) {
    std::error_code ec;
    // With the error code, a missing file shows in the returned status instead of throwing.
    const auto status = std::filesystem::status(soundfont, ec);
    if (!std::filesystem::exists(status)) return "no such file";
    if (!std::filesystem::is_regular_file(status)) return "not a regular file";
    std::ifstream in(soundfont, std::ios::binary);
    if (!in) return std::string("cannot be read (") + std::strerror(errno) + ")";
    char header[12];
    // A file shorter than twelve bytes fails the read first, so the comparisons never see an
    // unfilled header.
    if (!in.read(header, sizeof header) || std::memcmp(header, "RIFF", 4) != 0 ||
        std::memcmp(header + 8, "sfbk", 4) != 0)
        return "not a SoundFont";
    const auto size = std::filesystem::file_size(soundfont, ec);
    // The size in a RIFF header leaves out its own first 8 bytes: a header saying 992 needs a file
    // of at least 1000. The subtraction cannot wrap, as twelve bytes have already been read. Extra
    // bytes at the end are accepted.
    if (ec || little_endian_32(header + 4) > size - 8) return "cut short (smaller than its header says)";
    return std::nullopt;
}

}  // namespace app
