// Runs the commands of a picture source. The commands are spread over three files: those that steer
// (control.cpp), those that draw (drawing.cpp) and those that make files (picture.cpp).
#pragma once

#include "core/job.h"
#include "picture/arguments.h"

namespace content::picture {

using Blocks = std::vector<Block>;

// Where the drawing's own coordinates lie on the surface.
struct Pen {
    int x = 0, y = 0;
    bool flipped = false;

    Point place(int localX, int localY) const { return {flipped ? x - 1 - localX : x + localX, y + localY}; }
    Pen moved(int dx, int dy) const { return {flipped ? x - dx : x + dx, y + dy, flipped}; }
    Pen mirrored(int width) const { return {moved(width, 0).x, y, !flipped}; }
};

// The picture or frame being drawn.
struct Frame {
    std::vector<std::string> layerNames;
    std::vector<Surface> layers;
    Noise noise;
    const Block* animation = nullptr;
};

// What a command runs in. It is copied for the commands under it, so changes end with the block.
struct Context {
    Scope* scope = nullptr;
    Frame* frame = nullptr;  // null outside a picture
    Surface* surface = nullptr;
    Pen pen;
    int depth = 0;
};

class Painter {
public:
    explicit Painter(Job& job) : job_(job), palette_(job.palette()) {}

    void runSource();

private:
    struct Command {
        std::string_view name;
        void (Painter::*run)(const Block&, const Context&);
        bool draws;     // it stands only inside a picture
        bool hasBlock;  // it takes the lines indented under it
    };
    static const Command* findCommand(std::string_view name);

    void run(const Blocks& blocks, const Context& context);
    void runOne(const Block& block, const Context& context);
    bool holds(const Line& condition, const Context& context) const;
    void call(const Block& definition, const Block& block, const Context& context);
    Arguments arguments(const Block& block, const Context& context) const {
        return {block.line, *context.scope, palette_};
    }

    void define(const Block&, const Context&);
    void set(const Block&, const Context&);
    void choose(const Block&, const Context&);
    void seed(const Block&, const Context&);
    void forRange(const Block&, const Context&);
    void each(const Block&, const Context&);
    void repeat(const Block&, const Context&);
    void scatter(const Block&, const Context&);
    void mirror(const Block&, const Context&);

    void shape(const Block&, const Context&);
    void text(const Block&, const Context&);
    void grid(const Block&, const Context&);
    void stamp(const Block&, const Context&);
    void group(const Block&, const Context&);
    void merge(const Block&, const Context&);
    void outlineAll(const Block&, const Context&);
    void wearAll(const Block&, const Context&);
    void recolor(const Block&, const Context&);
    Surface drawApart(const Blocks& blocks, const Context& context, double scale);

    void picture(const Block&, const Context&);
    void sheet(const Block&, const Context&);
    void animation(const Block&, const Context&);
    void layer(const Block&, const Context&);

    std::vector<const Block*> animationsOf(const Block& sheet) const;
    struct Format;
    Format formatOf(const Block& block, const Context& context) const;
    std::vector<Surface> drawFrame(const Block& block, const Format& format, Scope& scope,
                                   const Block* animation);

    Job& job_;
    const Palette& palette_;
    Random random_;
    std::map<std::string, const Block*> definitions_;
    std::map<std::string, Surface> pictures_;  // finished so far, for `stamp`
};

}  // namespace content::picture
