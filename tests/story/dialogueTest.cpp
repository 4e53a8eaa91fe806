/*
 * Plays ranges of dialogue lines in a running level and checks how taps, holds, keys and choices
 * move through them. The fixture freezes the game, starts a range and adds "end " to `calls` when
 * it is over; the line and answer hooks write there too, so one string comparison checks both
 * which callbacks ran and in what order. The last test plays nothing and checks the choice and
 * verdict tables against the loaded texts.
 */
#include "play/playFixture.h"
#include "story/dialogue/closeUp.h"
#include "story/dialogue/conversazioni.h"
#include "story/dialogue/dialogue.h"
#include "ui/popups/sceneServices.h"

namespace mirefall {
namespace {

constexpr int kReadingFrames = 62;

class Dialogue : public PlayFixture {
public:
    void run(std::string_view command) { pilot->execute(std::string(command)); }
    // The command throws when the text is not on screen; catching that here lets the test go on
    // and names the id.
    void expectText(int id) { EXPECT_NO_THROW(run(concat("expect text ", id))) << id; }
    // Only the end callback thaws the game, so it stays frozen for as long as the range runs. The
    // hooks of `source` hear the answers given on the way.
    void play(int from, int to, Entity* source = nullptr) {
        congela();
        level().converse(from, to, source, [this] {
            calls += "end ";
            scongela();
        });
        step(1);
    }
    // The finger stays in one place, so the frame count alone decides: 1 is a tap, 65 is neither
    // tap nor skip, 75 skips.
    void hold(int frames) {
        run("down 1 400 300");
        step(frames);
        run("up 1");
    }
    void tapOn() {
        step(kReadingFrames);
        hold(1);
    }
    void skip() { hold(75); }
    /// Has the table note in `calls` when each of these lines ends.
    void watchLines(std::initializer_list<int> rows) {
        for (const int row : rows) {
            // Event and method meet by name: row 1359 is listed with `line1359`, which adds "1359
            // " to `calls`.
            const std::string method = concat("line", row);
            object("tavolo").def.list("eventi").push_back(Record{{"on", row}, {"method", method}});
            object("tavolo").defineMethod(method,
                                          [this, row](const ScriptArgs&) { calls += concat(row, " "); });
        }
    }

    std::string calls;
};

TEST_F(Dialogue, ATapGoesOnOnceTheLineCouldBeReadAndAHoldSkipsTheRest) {
    enter();
    watchLines({1359, 1360, 1361, 1362});
    play(1359, 1362);
    hold(1);
    run("key space");
    EXPECT_EQ(calls, "") << "too early";
    tapOn();
    EXPECT_EQ(calls, "1359 ");
    EXPECT_EQ(level().GUI->alpha, 0);

    step(kReadingFrames);
    expectText(1360);
    hold(65);
    EXPECT_EQ(calls, "1359 ") << "too long for a tap, too short for a hold";
    run("down 1 400 300");
    run("move 1 426 300");
    step(80);
    run("up 1");
    EXPECT_EQ(calls, "1359 ") << "the finger strayed";
    run("key space");
    EXPECT_EQ(calls, "1359 1360 ");

    skip();
    // The end of the range is reported before the lines that the hold cut short, and those still
    // fire their own events.
    EXPECT_EQ(calls, "1359 1360 end 1361 1362 ");
    step(60);
    EXPECT_EQ(level().GUI->alpha, 1);
}

TEST_F(Dialogue, ACloseUpZoomsInAfreshOnlyAfterALineWithoutOne) {
    enter();
    LineCloseUp closeUp;
    // The picture, in the middle of the darkness that frames it.
    const auto zoom = [&] {
        for (const Ref<Node>& part : level().grpPrimoPiano->children().back()->asGroup()->children())
            if (part->asShape()->fill.image()) return part->asShape()->fill.scaleX;
        // No picture found. Zero can't pass for a real zoom, since the checks below expect 1 or
        // more.
        return 0.0;
    };
    closeUp.show("tombino");
    step(90);
    const double halfWay = zoom();
    EXPECT_GT(halfWay, 1);
    closeUp.hide();
    closeUp.show("tombino");
    EXPECT_EQ(zoom(), halfWay) << "the next line with the same picture goes on with it";
    closeUp.show("");
    closeUp.show("tombino");
    EXPECT_EQ(zoom(), 1);
}

TEST_F(Dialogue, AHoldThatOutlastsTheLastLineEndsNothingTwice) {
    enter();
    play(1359, 1359);
    step(kReadingFrames);
    run("down 1 400 300");
    // The key ends the last line with the finger still down. The 80 frames that follow outlast a
    // skip, yet must not run the callback again.
    run("key space");
    step(80);
    EXPECT_EQ(calls, "end ");
}

TEST_F(Dialogue, OnlyTheFirstAnswerCountsButTheLatestIsKept) {
    enter();
    object("tavolo").onRightChoice = [this] { calls += "right "; };
    object("tavolo").onChoice = [this](int label, bool isGood) {
        calls += concat(label, isGood ? "+ " : "- ");
    };
    const auto answer = [this](int label) {
        play(1099, 1104, &object("tavolo"));
        tapOn();
        run(concat("press ", label));
        step(30);
        expectText(label + 1);
        tapOn();
        step(30);
        expectText(1104);
        tapOn();
    };
    answer(1102);
    EXPECT_EQ(gameProgress::progress().scelte.at("1100"), 0);
    run("until text 121");
    answer(1100);
    EXPECT_EQ(calls, "1102- end right 1100+ end ");
    // The second answer turns the stored 0 into 1, while `notato` and `exp` below still show the
    // cost of the first, wrong one.
    EXPECT_EQ(gameProgress::progress().scelte.at("1100"), 1);
    EXPECT_EQ(gameProgress::progress().notato, -1);
    EXPECT_EQ(level().exp, -10);
}

TEST_F(Dialogue, ARangeResumesAfterEachChoiceAndMayEndOnOne) {
    enter();
    play(1139, 1152);
    // A hold skips lines only as far as the next choice, so each stretch between choices needs its
    // own.
    skip();
    run("press 1140");
    skip();
    step(30);
    EXPECT_EQ(gameProgress::progress().scelte.at("1140"), 1);
    expectText(1146);
    skip();
    // This label lies past the range's last line, 1152, and the end is still reported only after
    // the reply.
    run("press 1154");
    skip();
    EXPECT_EQ(calls, "end ");
    EXPECT_EQ(gameProgress::progress().notato, 1) << "the second choice has no title";
}

TEST_F(Dialogue, AnEventLevelPassesOverChoices) {
    enter();
    util::state().isEvento = true;
    play(1353, 1358);
    tapOn();
    EXPECT_EQ(calls, "end ");
    EXPECT_TRUE(gameProgress::progress().scelte.empty());
}

TEST_F(Dialogue, AVerdictTakesTheFirstRemarkThatApplies) {
    struct Case {
        ByName<int> scelte;
        int line;
    };
    enter();
    for (const Case& c : {Case{{}, 148604}, Case{{{"1374", 1}, {"1431", 0}}, 148606},
                          Case{{{"1374", 0}, {"1431", 0}}, 148605}}) {
        gameProgress::progress().scelte = c.scelte;
        run("command tavolo.valutazione#adepti");
        for (const int line : {c.line, 148607}) {
            step(30);
            expectText(line);
            EXPECT_TRUE(util::state().isCongelato);
            tapOn();
        }
        EXPECT_FALSE(util::state().isCongelato);
    }
}

TEST_F(Dialogue, GameOverAdvancesTheLineOnceAndLeavingNotAtAll) {
    enter();
    play(1359, 1359);
    run("command gameOver");
    play(1359, 1359);
    tapOn();
    EXPECT_EQ(calls, "end ");

    calls.clear();
    enter();
    watchLines({1359});
    play(1359, 1359);
    // Leaving the scene in the middle of a line must run neither the line's event nor the end
    // callback.
    scenes::gotoScene(kLevelScene);
    step(120);
    EXPECT_EQ(calls, "");
}

TEST_F(Dialogue, EveryChoiceAndVerdictHasItsWords) {
    enter();
    const auto expectWords = [](std::optional<LineRange> lines) {
        if (!lines) return;
        // A range without `to` is a single line, so `{{id}}` checks just that id.
        for (int id = lines->from; id <= lines->to.value_or(lines->from); ++id)
            EXPECT_TRUE(txtMng::hasText(id)) << id;
    };
    EXPECT_TRUE(std::ranges::is_sorted(conversazioni::scelte(), {}, &conversazioni::ChoicePoint::id));
    for (const auto& point : conversazioni::scelte()) {
        // Exactly one, because a point with no good answer or with two would be a mistake in the
        // table.
        EXPECT_EQ(std::ranges::count(point.opzioni, true, &conversazioni::Answer::isGood), 1) << point.id;
        for (const int id : {point.id - 1, point.prox, point.notato.value_or(point.id)}) expectWords({{id}});
        for (const auto& answer : point.opzioni) {
            expectWords({{answer.labelId}});
            expectWords(answer.reply);
        }
    }
    for (const auto& verdict : conversazioni::valutazioni()) {
        expectWords({{verdict.dft}});
        expectWords(verdict.dopoValutazione);
        for (const auto& remark : verdict.bad) expectWords(remark.lines);
    }
}

}  // namespace
}  // namespace mirefall
