/*
 * Turns each figure block of a source into one image by painting its poses a cell to a pixel,
 * enlarging them by kGrid and gathering them as frames.
 */
#include "figure/figures.h"

#include "figure/library.h"
#include "figure/painter.h"

namespace content {

void makeFigures(Job& job) {
    const figure::Library library(job.lines(), job.palette());
    for (const Block& block : library.blocks()) {
        if (block.line.word(0) != "figure") continue;
        const figure::Figure figure = readFigure(library, block);
        const Color outline = job.palette().color("ink", block.line);
        Sheet sheet;
        sheet.animations = figure.moves.animations;
        for (const figure::Pose& pose : figure.moves.poses)
            sheet.frames.push_back(paintFrame(figure, pose, outline).scaled(kGrid));
        // A figure that borrows a catalogue entry is written as a packed picture alone.
        if (figure.entry.empty())
            job.writeSheet(job.folder() + figure.file, sheet);
        else
            job.writePng(job.folder() + figure.file, packSheet(sheet));
    }
}

}  // namespace content
