/*
 * Pairs source extensions with the function that makes their resources and the folder holding that
 * function's code; findMaker hands out a pointer into this constant table.
 */
#include "makers.h"

#include <algorithm>

#include "audio/audio.h"
#include "figure/figures.h"
#include "level/levelSource.h"
#include "picture/picture.h"
#include "texts/texts.h"

namespace content {
namespace {

// Gives .inc and .md rows of their own, so findMaker does not answer null for them as it does for
// an unknown kind.
void makeNothing(Job&) {}

constexpr Maker kMakers[] = {
    {".pic", makePictures, "picture"},
    {".texts", makeTexts, "texts"},
    {".fig", makeFigures, "figure"},
    {".sound", audio::makeAudio, "audio"},
    {".music", audio::makeAudio, "audio"},
    {".level", makeLevel, "level"},

    {".json", copyFile, "core"},
    {".png", copyFile, "core"},
    {".mp3", copyFile, "core"},
    {".wav", copyFile, "core"},
    {".ttf", copyFile, "core"},

    {".inc", makeNothing, "core"},
    {".md", makeNothing, "core"},
};

}  // namespace

// The extension is matched with its dot and in its exact case: "a.b.png" finds the .png row,
// "a.PNG" gives null.
const Maker* findMaker(const fs::path& source) {
    const Maker* found = std::ranges::find(kMakers, source.extension().string(), &Maker::extension);
    return found == std::end(kMakers) ? nullptr : found;
}

void copyFile(Job& job) {
    job.write(job.source(), job.read(job.source()));
}

}  // namespace content
