// The commands that steer a drawing: definitions, variables, conditions, loops and mirrors.
#include <algorithm>

#include "picture/painter.h"

namespace content::picture {
namespace {

// Depth counts nested calls of any definitions, not just of one by itself, as call() raises it in
// the context it passes on.
constexpr int kMaxCallDepth = 40;
constexpr int kMaxTurns = 100000;

}  // namespace

// The two booleans are draws, which makes runOne demand an open picture, and hasBlock, which
// allows indented lines. One function may serve several names and then tells them apart by word 0,
// as shape and mirror do.
const Painter::Command* Painter::findCommand(std::string_view name) {
    static constexpr Command kCommands[] = {
        {"define", &Painter::define, false, true},
        {"set", &Painter::set, false, false},
        {"choose", &Painter::choose, false, false},
        {"seed", &Painter::seed, true, false},
        {"for", &Painter::forRange, false, true},
        {"each", &Painter::each, false, true},
        {"repeat", &Painter::repeat, true, true},
        {"scatter", &Painter::scatter, true, true},
        {"mirror", &Painter::mirror, true, true},
        {"flip", &Painter::mirror, true, true},
        {"rect", &Painter::shape, true, false},
        {"oval", &Painter::shape, true, false},
        {"disc", &Painter::shape, true, false},
        {"fill", &Painter::shape, true, false},
        {"poly", &Painter::shape, true, false},
        {"line", &Painter::shape, true, false},
        {"dot", &Painter::shape, true, false},
        {"text", &Painter::text, true, false},
        {"grid", &Painter::grid, true, true},
        {"stamp", &Painter::stamp, true, false},
        {"at", &Painter::group, true, true},
        {"merge", &Painter::merge, true, true},
        {"outline", &Painter::outlineAll, true, false},
        {"wear", &Painter::wearAll, true, false},
        {"recolor", &Painter::recolor, true, false},
        {"picture", &Painter::picture, false, true},
        {"sheet", &Painter::sheet, false, true},
        {"anim", &Painter::animation, true, true},
        {"layer", &Painter::layer, true, true},
    };
    const Command* found = std::ranges::find(kCommands, name, &Command::name);
    return found == std::end(kCommands) ? nullptr : found;
}

// Walks the lines in order and carries one flag from an "if" to the "else" lines after it. An
// "else" is looked at only while no branch has been taken; a failed "else if" leaves the flag
// false, so the next "else" gets its turn. Starting with true skips an "else" that has no "if"
// before it. Other commands in between do not touch the flag.
void Painter::run(const Blocks& blocks, const Context& context) {
    bool branchTaken = true;
    for (const Block& block : blocks) {
        const std::string& name = block.line.word(0);
        if (name != "if" && name != "else") {
            runOne(block, context);
        } else if (name == "if" || !branchTaken) {
            branchTaken = holds(block.line, context);
            if (branchTaken) run(block.children, context);
        }
    }
}

// Built-in commands go before definitions. All checks on the line come before the command runs, so
// a misplaced line fails without having drawn anything.
void Painter::runOne(const Block& block, const Context& context) {
    const Line& line = block.line;
    const Command* command = findCommand(line.word(0));
    const auto definition = definitions_.find(line.word(0));
    if (!command && definition == definitions_.end()) line.fail("unknown command '" + line.word(0) + "'");
    if (!block.children.empty() && !(command && command->hasBlock)) {
        block.children[0].line.fail("this line is indented, but '" + line.word(0) +
                                    "' takes no lines under it");
    }
    if (!command) return call(*definition->second, block, context);
    if (command->draws && !context.frame) line.fail("'" + line.word(0) + "' stands outside a picture");
    // A length_error carries no place in the source, so it is turned into a failure of the line
    // whose command raised it.
    try {
        (this->*command->run)(block, context);
    } catch (const std::length_error& error) {
        line.fail(error.what());
    }
}

// "if EXPRESSION", "if NAME is WORD...", "else", or "else if ...".
bool Painter::holds(const Line& condition, const Context& context) const {
    // Works on a copy, as "else" is cut off to let "else if ..." be read like a plain "if". A bare
    // "else" leaves nothing and holds.
    std::vector<std::string> words = condition.words;
    if (words[0] == "else") words.erase(words.begin());
    if (words.empty()) return true;
    if (words[0] != "if") condition.fail("expected 'else' or 'else if ...'");
    // True when the variable's text equals any word after "is": "if kind is oak pine" holds for
    // both.
    if (words.size() > 3 && words[2] == "is") {
        return std::find(words.begin() + 3, words.end(), context.scope->text(words[1], condition)) !=
               words.end();
    }
    // Taken from the text, as "a==b" looks like an option to the reader of lines.
    const std::string text = condition.text.substr(0, condition.text.find(" # "));
    // Everything after the first "if" is the expression, so the same cut serves "if a==b" and
    // "else if a==b".
    const std::string expression = text.substr(text.find("if") + 2);
    return context.scope->number(expression, condition) != 0;
}

// Binds a call's words and options to the names in the head of the definition, then runs its lines
// one level deeper. The head has one word more than the call: "define box w h" has four and "box 3
// 4" has three, so argument i belongs to head word i + 1.
void Painter::call(const Block& definition, const Block& block, const Context& context) {
    const Line& head = definition.line;
    const Line& line = block.line;
    if (line.words.size() + 1 != head.words.size())
        line.fail("expected '" + head.text.substr(head.text.find(' ') + 1) + "'");
    if (context.depth > kMaxCallDepth) line.fail("'" + line.word(0) + "' calls itself without end");
    std::vector<std::string_view> keys;
    for (const Option& option : head.options) keys.push_back(option.key);
    line.allowOptions(keys);

    // Arguments are evaluated in the caller's scope and stored in the new one, so a parameter may
    // share its name with a variable used in the call.
    Scope scope = Scope::inside(*context.scope);
    for (size_t i = 1; i < line.words.size(); ++i)
        scope.set(head.words[i + 1], context.scope->value(line.words[i], line));
    // Runs after the parameters are set: a default is evaluated in the new scope, so it may refer
    // to parameters and to options earlier in the head.
    for (const Option& option : head.options) {
        const auto given = line.option(option.key);
        scope.set(option.key, given ? context.scope->value(*given, line) : scope.value(option.value, head));
    }
    Context inner = context;
    inner.scope = &scope;
    ++inner.depth;
    try {
        run(definition.children, inner);
    } catch (const SourceError& error) {
        // Each level up to depth 10 puts its own line in front of the message; deeper ones pass
        // the error on unchanged, which keeps the report of an endless recursion short.
        if (context.depth > kMaxCallDepth / 4) throw;
        line.fail("in '" + line.word(0) + "':\n" + error.what());
    }
}

// Stores the address of the block, not a copy, so the parsed blocks must stay in place as long as
// definitions_ is used. The name is known from this line on, and a later definition of the same
// name replaces it. Built-in names are refused because runOne would prefer the built-in.
void Painter::define(const Block& block, const Context&) {
    const std::string& name = block.line.word(1);
    if (findCommand(name)) block.line.fail("'" + name + "' is a built-in command");
    definitions_[name] = &block;
}

void Painter::set(const Block& block, const Context& context) {
    if (block.line.words.size() > 1) block.line.fail("expected 'set NAME=VALUE ...'");
    // Assigned one by one from left to right, so a later value sees the variables set before it in
    // the same line.
    for (const Option& option : block.line.options) {
        context.scope->set(option.key, context.scope->value(option.value, block.line));
    }
}

void Painter::choose(const Block& block, const Context& context) {
    const Line& line = block.line;
    if (line.words.size() < 4) line.fail("expected 'choose NAME INDEX VALUE...'");
    // The index wraps round and its sign is dropped. In "choose c 5 red blue" there are five
    // words, hence two values, and 5 % 2 picks "blue".
    const size_t index =
        std::abs(nearestCell(context.scope->number(line.word(2), line))) % (line.words.size() - 3);
    context.scope->set(line.word(1), context.scope->value(line.word(3 + index), line));
}

// Restarts the random sequence at an offset from the picture's own seed, so the scatters that
// follow no longer depend on how many numbers were drawn before.
void Painter::seed(const Block& block, const Context& context) {
    random_.state = context.frame->noise.seed + arguments(block, context).cell(0);
}

void Painter::forRange(const Block& block, const Context& context) {
    const Arguments given = arguments(block, context);
    given.expect(3, 4, "NAME FROM TO [STEP]");
    const double from = given.number(1), to = given.number(2), step = given.count() > 3 ? given.number(3) : 1;
    // A step that points away from the end makes the quotient negative: that passes this check and
    // the loop below runs no turn at all.
    if (step == 0 || (to - from) / step > kMaxTurns) block.line.fail("the loop never ends");
    // Each value is computed from the turn number, so rounding errors do not add up, and the small
    // addition keeps the last turn when the division falls just short. From 0 to 1 by 0.1 makes
    // eleven turns, both ends included.
    for (int turn = 0; turn <= (to - from) / step + 1e-9; ++turn) {
        context.scope->set(given.word(0), from + turn * step);
        run(block.children, context);
    }
}

// Sets one or several variables per turn: "each a,b 1,2 3,4" runs twice, with a=1 b=2 and then a=3
// b=4. With a single name the words are not split, so their commas stay part of the value.
void Painter::each(const Block& block, const Context& context) {
    const Line& line = block.line;
    const std::vector<std::string> names = split(line.word(1), ',');
    for (size_t i = 2; i < line.words.size(); ++i) {
        const std::vector<std::string> values =
            names.size() > 1 ? split(line.words[i], ',') : std::vector{line.words[i]};
        if (values.size() != names.size())
            line.fail("'" + line.words[i] + "' does not match '" + line.word(1) + "'");
        for (size_t k = 0; k < names.size(); ++k)
            context.scope->set(names[k], context.scope->value(values[k], line));
        run(block.children, context);
    }
}

void Painter::repeat(const Block& block, const Context& context) {
    const Arguments given = arguments(block, context);
    given.expect(1, 3, "COUNT [DX [DY]]");
    block.line.allowOptions({});
    const double dx = given.count() > 1 ? given.number(1) : 0, dy = given.count() > 2 ? given.number(2) : 0;
    Context inner = context;
    for (int turn = 0, count = given.cell(0); turn < count; ++turn) {
        // The whole distance is rounded, not each step, and is measured from the outer pen. A DX
        // of 1.5 puts the turns at 0, 2, 3 and 5, where adding rounded steps would drift to 6.
        inner.pen = context.pen.moved(nearestCell(turn * dx), nearestCell(turn * dy));
        context.scope->set("i", double(turn));
        run(block.children, inner);
    }
}

void Painter::scatter(const Block& block, const Context& context) {
    const Arguments given = arguments(block, context);
    given.expect(5, 5, "COUNT X Y W H");
    const Box area = given.box(1);
    Context inner = context;
    for (int turn = 0, count = given.cell(0); turn < count; ++turn) {
        // x is drawn in a statement of its own to fix the order of the two random numbers. Inside
        // one call the order of evaluation would be left to the compiler, and the same seed could
        // give different pictures.
        const int x = area.x + static_cast<int>(random_.next() * area.width);
        inner.pen = context.pen.moved(x, area.y + static_cast<int>(random_.next() * area.height));
        context.scope->set("i", double(turn));
        run(block.children, inner);
    }
}

// "mirror" runs its lines twice, as they are and then mirrored, while "flip" runs just the
// mirrored pass. Variables set in the block carry over from the first pass to the second, and
// random numbers are drawn anew. Without a WIDTH, the width of the picture is used.
void Painter::mirror(const Block& block, const Context& context) {
    const Arguments given = arguments(block, context);
    given.expect(0, 1, "[WIDTH]");
    if (block.line.word(0) == "mirror") run(block.children, context);
    Context inner = context;
    inner.pen = context.pen.mirrored(given.count() ? given.cell(0) : context.frame->noise.periodX);
    run(block.children, inner);
}

}  // namespace content::picture
