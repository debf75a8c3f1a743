/*
 * Builds a whole asset pack from a manifest: tracks, sprite sheets, images and sounds become jobs
 * that a pool of threads draws from a shared counter. Fonts are copied before the pool starts; the
 * contact sheets and the licence file are written after it has finished. Pictures are made anew at
 * the size of each tier, and those with art also leave a thumbnail for the contact sheets.
 * Failures are reported on stderr and gathered into one result, so the other jobs still run.
 */
#include "PackGenerator.h"

#include "ArtPainter.h"
#include "Canvas.h"
#include "ContactSheet.h"
#include "GlyphCache.h"
#include "PlaceholderPainter.h"
#include "PngEncoder.h"
#include "SheetPacker.h"
#include "SheetWriter.h"
#include "OggEncoder.h"
#include "SoundLeveller.h"
#include "Synthesizer.h"
#include "TuneComposer.h"

#include <SDL.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>
#include <vector>

namespace {

int scaled(int designPoints, float scale)
{
    // Never returns less than 1, so a tiny picture in a small tier still has a pixel: 1 point at
    // 0.25 rounds to 0 and becomes 1, while 25 at 0.5 becomes 13.
    return std::max(1, int(std::lround(float(designPoints) * scale)));
}

// The highest level a decoded sound may reach: just under full scale.
constexpr float kDecodedCeiling = 0.97f;

// FNV-1a: a stable seed and stream serial per sound name.
std::uint32_t hashName(const std::string& name)
{
    std::uint32_t hash = 2166136261u;
    // Going through unsigned char gives bytes above 127 the same value whether or not plain char
    // is signed, so the seeds match across platforms.
    for (unsigned char c : name) {
        hash ^= c;
        hash *= 16777619u;
    }
    return hash;
}

std::string lastComponent(const std::string& name)
{
    // Without a slash find_last_of returns npos, and npos + 1 wraps to 0, so the whole name is
    // returned.
    return name.substr(name.find_last_of('/') + 1);
}

} // namespace

// The art painter is given a reference to the glyph cache, so glyphs_ must be declared before
// artPainter_ in the class: members are initialised in declaration order, whatever the order
// written here.
PackGenerator::PackGenerator(AssetManifest manifest, std::string outputDirectory, std::string labelFontPath,
                             std::string emojiFontPath, std::string iconFontPath, bool assetLabels)
    : manifest_(std::move(manifest)), output_(std::move(outputDirectory)), labelFont_(std::move(labelFontPath)),
      assetLabels_(assetLabels), glyphs_(std::make_unique<GlyphCache>(std::move(emojiFontPath), std::move(iconFontPath))),
      artPainter_(std::make_unique<ArtPainter>(*glyphs_)), contactSheet_(std::make_unique<ContactSheet>())
{
}

// Defined here, where the types behind the unique pointers are complete, which deleting them
// requires.
PackGenerator::~PackGenerator() = default;

// Names the frames after the last part of the animation's name as long as that is unique in the
// manifest. If "bandit/idle" and "boss/idle" both exist, the short name would give both sheets the
// same frame names, so they become "bandit_idle" and "boss_idle".
std::string PackGenerator::frameBaseName(const AssetManifest& manifest, const std::string& animationName)
{
    const std::string shortName = lastComponent(animationName);
    int sharing = 0;
    for (const AssetManifest::Animation& other : manifest.animations)
        if (lastComponent(other.name) == shortName)
            ++sharing;
    // The animation counts itself when it is in the manifest, so 1 means that nobody shares the
    // name.
    if (sharing <= 1)
        return shortName;
    std::string flat = animationName;
    for (char& c : flat)
        if (c == '/')
            c = '_';
    return flat;
}

// Draws an image once per tier. Images without art get a placeholder and do not appear on the
// contact sheet. A tier that fails is noted and the next one is still tried.
bool PackGenerator::writeImage(const AssetManifest::Image& image, PlaceholderPainter& painter)
{
    bool ok = true;
    for (const AssetManifest::Tier& tier : manifest_.tiers) {
        const int width = scaled(image.width, tier.scale), height = scaled(image.height, tier.scale);
        SDL_Surface* surface = nullptr;
        if (image.art.empty()) {
            surface = painter.paintImage(image.name, width, height);
        } else {
            Canvas canvas(width, height);
            artPainter_->paint(canvas, image.art, 0);
            // Added before the label is drawn, so the thumbnail shows the bare picture.
            contactSheet_->add(tier.directory, image.name, canvas);
            surface = painter.createSheet(width, height);
            if (surface)
                canvas.copyTo(surface, 0, 0, false);
        }
        // The label takes the left half of the picture and a twelfth of its height, but at least 8
        // pixels: 240 gives 20, while 60 would give 5 and gets 8.
        if (surface && assetLabels_)
            painter.drawCaption(surface, lastComponent(image.name), 0, 0, width / 2, std::max(8, height / 12));
        const std::string path = output_ + "/" + tier.directory + "/" + image.name;
        // A surface that could not be created ends up as an empty PNG too, so one check below
        // covers both failures.
        const std::vector<std::uint8_t> png = surface ? PngEncoder::encode(surface) : std::vector<std::uint8_t>();
        if (png.empty()) {
            std::fprintf(stderr, "assetgen: cannot draw %s\n", path.c_str());
            ok = false;
        } else {
            // The write stands before "&& ok" so that an earlier failure does not short-circuit
            // it.
            ok = SheetWriter::writeFile(path, png.data(), png.size()) && ok;
        }
        PlaceholderPainter::release(surface);
    }
    return ok;
}

// Draws all frames of an animation into one sheet per tier, packs the sheet unless the animation
// is marked untrimmed, and writes a compressed texture with the plist that locates the frames in
// it.
bool PackGenerator::writeAnimation(const AssetManifest::Animation& animation, PlaceholderPainter& painter)
{
    const std::string frameBase = frameBaseName(manifest_, animation.name);
    // Frames on a near-square grid keep the texture well inside the GL limit.
    const int columns = int(std::ceil(std::sqrt(double(animation.frames))));
    // Ten frames give 4 columns and (10 + 3) / 4 = 3 rows. At least one frame is needed, since
    // this divides by the column count.
    const int rows = (animation.frames + columns - 1) / columns;
    bool ok = true;
    for (const AssetManifest::Tier& tier : manifest_.tiers) {
        const int frameWidth = scaled(animation.frameWidth, tier.scale);
        const int frameHeight = scaled(animation.frameHeight, tier.scale);
        SDL_Surface* sheet = painter.createSheet(columns * frameWidth, rows * frameHeight);
        if (!sheet) {
            std::fprintf(stderr, "assetgen: out of memory for %s\n", animation.name.c_str());
            // Unlike a compression failure further down, this gives up on the remaining tiers as
            // well.
            return false;
        }
        std::vector<SheetWriter::Frame> frames;
        bool shownOnContactSheet = false;
        for (int i = 0; i < animation.frames; ++i) {
            char counter[16];
            std::snprintf(counter, sizeof counter, "_%04d.png", i);
            // Frames fill the grid row by row: with 4 columns of 100 by 80 pixels, frame 5 lies at
            // x 100, y 80. The packer may replace these rectangles later.
            SheetWriter::Frame frame{frameBase + counter,
                                     (i % columns) * frameWidth,
                                     (i / columns) * frameHeight,
                                     frameWidth,
                                     frameHeight,
                                     0,
                                     0,
                                     frameWidth,
                                     frameHeight};
            if (animation.art.empty()) {
                painter.paintFrame(sheet, frame.x, frame.y, frame.width, frame.height, animation.name, i,
                                   animation.frames);
            } else {
                // Frames are drawn on their own canvas, so a pose that moves
                // past the frame's edge never spills into its neighbour.
                Canvas canvas(frameWidth, frameHeight);
                // The phase runs from 0 up to but not including 1: eight frames end at 0.875, so a
                // looping animation does not show its first pose twice in a row.
                artPainter_->paint(canvas, animation.art, float(i) / float(animation.frames));
                // The first frame that shows anything: a target rising into
                // view starts from an empty frame.
                if (!shownOnContactSheet && (!canvas.blank() || i == animation.frames - 1)) {
                    // The last frame is accepted even when blank, so an animation that shows
                    // nothing at all still gets its place on the contact sheet.
                    contactSheet_->add(tier.directory, animation.name, canvas);
                    shownOnContactSheet = true;
                }
                canvas.copyTo(sheet, frame.x, frame.y, true);
            }
            if (assetLabels_)
                painter.drawCaption(sheet, lastComponent(animation.name) + " " + std::to_string(i), frame.x, frame.y,
                                    frame.width / 2, std::max(8, frame.height / 12));
            frames.push_back(frame);
        }
        if (!animation.untrimmed) {
            // A null sheet in the result means that the grid sheet and its frames stay in use.
            // Otherwise sheet and frames must be replaced together, since the new rectangles fit
            // just the new sheet, and the old surface is released here.
            SheetPacker::Result packed = SheetPacker::pack(sheet, frames);
            if (packed.sheet) {
                PlaceholderPainter::release(sheet);
                sheet = packed.sheet;
                frames = std::move(packed.frames);
            }
        }
        const std::string stem = output_ + "/" + tier.directory + "/animations/" + animation.name;
        const std::vector<std::uint8_t> texture = SheetWriter::encodePvrCcz(sheet);
        const std::string plist =
            SheetWriter::framesPlist(frames, sheet->w, sheet->h, lastComponent(animation.name) + ".pvr.ccz");
        // Both the texture and the plist have been made by now; the plist needs the sheet's final
        // width and height, so the release cannot come earlier.
        PlaceholderPainter::release(sheet);
        if (texture.empty()) {
            std::fprintf(stderr, "assetgen: cannot compress %s\n", animation.name.c_str());
            ok = false;
            continue;
        }
        ok = SheetWriter::writeFile(stem + ".pvr.ccz", texture.data(), texture.size()) && ok;
        ok = SheetWriter::writeFile(stem + ".plist", plist.data(), plist.size()) && ok;
    }
    return ok;
}

// Makes the samples in one of three ways: a composed tune, a looping ambience, or a single
// rendered sound. All of them then go through the same levelling and encoding. Recipes and tunes
// are fetched with at(), which throws for an unknown name, so the manifest's references must
// resolve before the jobs run.
bool PackGenerator::writeSound(const AssetManifest::Sound& sound, bool music)
{
    // Derived from the name alone, so a sound keeps its seed and stream serial when others are
    // added or reordered.
    const std::uint32_t seed = hashName(sound.name);
    std::vector<float> samples;
    if (music && !sound.tune.empty()) {
        samples = TuneComposer(manifest_.soundRecipes, seed).compose(manifest_.tunes.at(sound.tune));
    } else if (music) {
        // Ambience: the recipe laid over a loop of the track's length, its
        // tail wrapped to the start so the loop has no seam.
        samples.assign(std::size_t(std::lround(sound.seconds * Synthesizer::kSampleRate)), 0.0f);
        Synthesizer(seed).render(manifest_.soundRecipes.at(sound.recipe), sound.pitch, 1, samples, 0, true);
    } else {
        samples = Synthesizer(seed).render(manifest_.soundRecipes.at(sound.recipe), sound.pitch);
    }
    // Levelling works on the raw samples, whereas the ceiling applies to the decoded file, so
    // encodeUnder may still lower the result.
    SoundLeveller::level(samples);
    const std::vector<std::uint8_t> bytes = samples.empty() ? std::vector<std::uint8_t>()
                                                            : OggEncoder::encodeUnder(samples, kDecodedCeiling,
                                                                                      sound.name, seed);
    if (bytes.empty()) {
        std::fprintf(stderr, "assetgen: cannot encode %s\n", sound.name.c_str());
        return false;
    }
    return SheetWriter::writeFile(output_ + "/Sounds/" + sound.name + ".ogg", bytes.data(), bytes.size());
}

bool PackGenerator::copyFonts()
{
    bool ok = true;
    for (const AssetManifest::Font& font : manifest_.fonts) {
        // The font's name may contain folders, which is why the parent directory is created first.
        const std::filesystem::path target = output_ + "/" + font.name;
        std::error_code error;
        std::filesystem::create_directories(target.parent_path(), error);
        // This call sets the error code afresh, so the check below reports on the copy; a folder
        // that could not be created shows up as a failed copy.
        std::filesystem::copy_file(font.source, target, std::filesystem::copy_options::overwrite_existing, error);
        if (error) {
            std::fprintf(stderr, "assetgen: cannot copy %s to %s: %s\n", font.source.c_str(),
                         target.string().c_str(), error.message().c_str());
            ok = false;
        }
    }
    return ok;
}

bool PackGenerator::writeLicenses()
{
    // The pictures come from two font packages and the label font from a
    // third; their Debian copyright files carry the licence texts.
    const char* header =
        "Licences of the generated asset pack\n"
        "====================================\n\n"
        "Pictures of people, animals and props: Noto Color Emoji (fonts-noto-color-emoji),\n"
        "SIL Open Font License 1.1; rendered, scaled and posed by tools/assetgen.\n"
        "Icons of the buttons: Font Awesome 4.7 (fonts-font-awesome), SIL Open Font License 1.1.\n"
        "Label font: DejaVu Sans (fonts-dejavu-core), Bitstream Vera / DejaVu licence,\n"
        "copied under the name the game expects.\n"
        "Buildings, panels, the revolver cylinder, rock, rope and the other drawn shapes are\n"
        "drawn by tools/assetgen itself and belong to the project.\n";
    std::string text = header;
    for (const char* package : {"fonts-noto-color-emoji", "fonts-font-awesome", "fonts-dejavu-core"}) {
        std::ifstream copyright(std::string("/usr/share/doc/") + package + "/copyright");
        // A package that is not installed is left out without counting as a failure; the result
        // depends on writing the file alone.
        if (!copyright)
            continue;
        text += std::string("\n---- ") + package + " ----\n";
        // Stream buffer iterators copy the characters unformatted, so the line breaks and
        // indentation of the licence text survive.
        text.append(std::istreambuf_iterator<char>(copyright), std::istreambuf_iterator<char>());
    }
    return SheetWriter::writeFile(output_ + "/LICENSES", text.data(), text.size());
}

// The calling thread works alongside the pool and returns once all output is done. The result is
// true if the fonts, all jobs, the contact sheets and the licence file succeeded.
bool PackGenerator::run(unsigned threads)
{
    // One job per asset; the biggest (music, then sheets) first so the
    // threads finish together.
    std::vector<std::function<bool(PlaceholderPainter&)>> jobs;
    // The lambdas refer to elements of manifest_ instead of copying them, so its lists must not
    // change until the threads are joined.
    for (const AssetManifest::Sound& track : manifest_.music)
        jobs.push_back([this, &track](PlaceholderPainter&) { return writeSound(track, true); });
    for (const AssetManifest::Animation& animation : manifest_.animations)
        jobs.push_back([this, &animation](PlaceholderPainter& p) { return writeAnimation(animation, p); });
    for (const AssetManifest::Image& image : manifest_.images)
        jobs.push_back([this, &image](PlaceholderPainter& p) { return writeImage(image, p); });
    for (const AssetManifest::Sound& sound : manifest_.sounds)
        jobs.push_back([this, &sound](PlaceholderPainter&) { return writeSound(sound, false); });

    std::atomic<std::size_t> next{0};
    // The fonts are copied here, on the calling thread, before any worker exists; a failure starts
    // the result at false but does not keep the jobs from running.
    std::atomic<bool> ok{copyFonts()};
    auto worker = [&] {
        // One painter per worker, reused for its jobs, so painters are not shared between threads.
        PlaceholderPainter painter(labelFont_);
        // The atomic increment hands each index to exactly one worker. A failed job just clears
        // the flag, and the worker carries on with the next.
        for (std::size_t i = next++; i < jobs.size(); i = next++)
            if (!jobs[i](painter))
                ok = false;
    };
    std::vector<std::thread> pool;
    // Starts at 1 because the calling thread is a worker too: 4 threads means 3 in the pool, and 0
    // or 1 means none.
    for (unsigned i = 1; i < std::max(1u, threads); ++i)
        pool.emplace_back(worker);
    worker();
    // All jobs must be over before the contact sheets are written, or thumbnails would be missing.
    // The workers also use local variables of this method by reference.
    for (std::thread& thread : pool)
        thread.join();
    PlaceholderPainter captions(labelFont_);
    // Here ok comes last, so a failed job does not keep the contact sheets and licences from being
    // written. If the contact sheets fail, however, the licence file is skipped.
    return contactSheet_->write(output_ + "/contact", captions) && writeLicenses() && ok;
}
