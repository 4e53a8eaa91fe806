/*
 * Checks labels, their fitting to a box, and text fields. A label made from an id remembers it and
 * looks its text up again when the language changes, while one made from a string keeps its
 * wording.
 */
#include "ui/uiFixture.h"

namespace mirefall {
namespace {

using Texts = UiFixture;

TEST_F(Texts, IdsAreLookedUpAgainAndPlainTextsAreNot) {
    const auto list = createOutlinedText(nullptr, {18, 19}, 0, 0);
    const auto plain = createOutlinedText(nullptr, "18", 0, 0);
    // Removed at once: the language change below must cope with a label that is already gone.
    createOutlinedText(nullptr, 18, 0, 0)->remove();
    EXPECT_EQ(list->text(), "\nYes\nNo");

    // Overwrites the shown text but not the ids, so looking them up in the loaded English texts
    // brings back Yes and No.
    list->testo->setText("\nJa\nNein");
    onLanguageChanged();
    EXPECT_EQ(list->text(), "\nYes\nNo");
    EXPECT_EQ(plain->text(), "18");
}

TEST_F(Texts, TheyShrinkToFitButStayLegible) {
    const auto fitted = createOutlinedText(nullptr, 5001, 0, 0, 16, 200, 50);
    EXPECT_LE(fitted->height(), 50);
    EXPECT_GT(fitted->testo->fontSize(), 8);
    // Nothing fits into a height of 5, so the shrinking stops at size 8 and lets the text stick
    // out.
    EXPECT_EQ(createOutlinedText(nullptr, 5001, 0, 0, 16, 50, 5)->testo->fontSize(), 8);
    EXPECT_EQ(createResizedLabel(nullptr, std::string(60, 'a'), 0, 0)->fontSize(), 10);
    EXPECT_LT(createCoolButtonMenu(126, {}, 0, 0, nullptr, 150)->testo->width(), 150);
}

TEST_F(Texts, AFieldReplacesItsTextKeepsItsLimitAndMasks) {
    const auto field = creaTextField(nullptr, 400, 200);
    field->setText("old");
    field->setLimit(5);
    tap({400, 200});
    // Focusing clears "old". The limit of 5 then keeps p, e, r, c, h and drops the rest, starting
    // with the accented letter.
    type("perché no");
    EXPECT_EQ(field->getText(), "perch");
    EXPECT_FALSE(shown("*****"));
    field->mascheraOnOff();
    EXPECT_TRUE(shown("*****"));
    EXPECT_FALSE(shown("perch"));
}

TEST_F(Texts, AnEmailFieldChecksEveryInput) {
    const auto field = creaTextField(nullptr, 400, 200);
    field->cambiaInputType(InputType::email);
    field->focus();
    type("a@b.c");
    EXPECT_TRUE(field->isError);
    type("d");
    EXPECT_FALSE(field->isError);

    EXPECT_TRUE(isEmailAddress("a@@b.cd"));
    for (const char* text : {"", "@b.cd", "a@bcd", "a@b@c.de", "a@.cd"})
        EXPECT_FALSE(isEmailAddress(text)) << text;
}

}  // namespace
}  // namespace mirefall
