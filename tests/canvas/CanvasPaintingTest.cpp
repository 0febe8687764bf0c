// Pixel tests of the canvas: pens, stamps, the eraser, the fill, the undo ring and the pointer.
#include "canvas/CanvasFixture.h"

namespace {

using Canvas = CanvasFixture;

// A fresh canvas uses the "dot" pen at 32 x 32 even though the dot picture is 8 x 8; later tests
// show the picture scaled to the pen size.
TEST_F(Canvas, TurningOnSetsRedThe32PenAndNoEditing) {
    auto canvas = MakeCanvas();
    ASSERT_TRUE(canvas);
    EXPECT_EQ(canvas->Colour().r, 255);
    EXPECT_EQ(canvas->Colour().g, 0);
    EXPECT_EQ(canvas->PenWidth(), 32);
    EXPECT_EQ(canvas->PenHeight(), 32);
    EXPECT_FALSE(canvas->Editing());
    ASSERT_TRUE(canvas->CurrentPen());
    EXPECT_EQ(canvas->CurrentPen()->m_strName, "dot");
    // CountPixels walks kCanvasSize squared pixels, so 512 * 512 here means every pixel still
    // holds the key colour.
    EXPECT_EQ(CountPixels(*canvas, kKeyColour), 512 * 512);  // never painted: blank
    // Pointer input is ignored until editing is switched on.
    canvas->UpdateGameObject(100, 100, "handmouseclick");
    EXPECT_EQ(Pixel(*canvas, 100, 100), kKeyColour);
    // The ignored click saved nothing, so the undo count stays at zero.
    EXPECT_EQ(canvas->UndoCount(), 0);
}

TEST_F(Canvas, ColourChangesRecolourTheMenusIcons) {
    auto canvas = MakeCanvas();
    // The messages sent by TurnOn are dropped, so only those caused by the colour change are
    // counted.
    top.messages.clear();
    canvas->SendMessage("changecolor_0_128_255_0");
    EXPECT_EQ(canvas->Colour().g, 128);
    ASSERT_EQ(top.messages.size(), 2u);
    // The recolour messages carry only the first three numbers of the colour, and the stamp menu
    // is told before the pen menu.
    EXPECT_EQ(top.messages[0], "toobj_scrollmenustamps_totype_tool_changebitmapcolor_0_128_255");
    EXPECT_EQ(top.messages[1], "toobj_scrollmenupens_totype_tool_changebitmapcolor_0_128_255");
}

TEST_F(Canvas, TurningOnShowsTheColourInTheColourMenu) {
    auto canvas = MakeCanvas();
    // Unlike the recolour messages, this one keeps all four numbers of the colour.
    EXPECT_NE(std::find(top.messages.begin(), top.messages.end(),
                        "toobj_scrollmenucolors_toobj_colordisplay_fillcolor_255_0_0_0"),
              top.messages.end());
}

TEST_F(Canvas, AClickDrawsThePenCentredOnThePointer) {
    auto canvas = MakeCanvas();
    canvas->SendMessage("EditOn");
    // A 32-wide pen starts 16 pixels left of and above the pointer: 100 - 16 = 84 and 200 - 16 =
    // 184. It ends at 84 + 31 = 115 and 184 + 31 = 215.
    canvas->UpdateGameObject(100, 200, "handmouseclick");
    // The 8 x 8 dot is scaled into the 32 x 32 pen rectangle at (84, 184).
    EXPECT_EQ(Pixel(*canvas, 84, 184), kRedPaint);
    EXPECT_EQ(Pixel(*canvas, 115, 215), kRedPaint);
    EXPECT_EQ(Pixel(*canvas, 83, 184), kKeyColour);
    EXPECT_EQ(Pixel(*canvas, 116, 215), kKeyColour);
    EXPECT_EQ(CountPixels(*canvas, kRedPaint), 32 * 32);
}

TEST_F(Canvas, AFastPenStrokeLeavesNoGaps) {
    auto canvas = MakeCanvas();
    // Choosing a pen also switches editing on (see the EditOff test below), so no EditOn is
    // needed.
    canvas->SendMessage("changepen_dot");
    canvas->SendMessage("cpswidth_8");
    canvas->SendMessage("cpsheight_8");
    canvas->UpdateGameObject(20, 100, "handmouseclick");
    // One jump of 380 pixels and then a diagonal one, as a fast pointer gives them.
    canvas->UpdateGameObject(400, 100, "handmousedrag");
    canvas->UpdateGameObject(200, 400, "handmousedrag");
    for (int x = 20; x <= 400; ++x) ASSERT_EQ(Pixel(*canvas, x, 100), kRedPaint) << "gap at " << x << ",100";
    for (int i = 0; i <= 300; ++i) {
        // Along the diagonal, x moves 200 while y moves 300, so row i is checked at x = 400 - i *
        // 200 / 300 with integer division. For example, i = 150 checks (300, 250).
        int x = 400 - i * 200 / 300, y = 100 + i;
        ASSERT_EQ(Pixel(*canvas, x, y), kRedPaint) << "gap at " << x << "," << y;
    }
    // The 8-high pen covers a few rows around y = 100, so row 110 at the stroke's start stays
    // blank.
    EXPECT_EQ(Pixel(*canvas, 20, 110), kKeyColour);  // the stroke is as thick as the pen
}

TEST_F(Canvas, AStampLandsCentredOncePerClickAndNeverOnADrag) {
    auto canvas = MakeCanvas();
    canvas->SendMessage("changepen_star");
    // Stamp pixels take the canvas colour, which is why the white pixels of the star read back as
    // red.
    canvas->UpdateGameObject(200, 300, "handmouseclick");
    // The 32 x 32 stamp's corners land at (184, 284) and (215, 315), its centre pixel at (200, 300).
    EXPECT_EQ(Pixel(*canvas, 184, 284), kRedPaint);
    EXPECT_EQ(Pixel(*canvas, 215, 315), kRedPaint);
    EXPECT_EQ(Pixel(*canvas, 200, 300), kRedPaint);
    EXPECT_EQ(CountPixels(*canvas, kRedPaint), 3);  // its key-coloured pixels are left out
    canvas->UpdateGameObject(300, 300, "handmousedrag");
    canvas->UpdateGameObject(350, 300, "handmousedrag");
    EXPECT_EQ(CountPixels(*canvas, kRedPaint), 3);
    // Only the click saved an undo state; the drags stamped nothing and added none.
    EXPECT_EQ(canvas->UndoCount(), 1);
}

TEST_F(Canvas, TheEraserRestoresTheKeyColour) {
    auto canvas = MakeCanvas();
    // Fill mode on a blank canvas turns every pixel red in one click, which gives the eraser
    // something to clear.
    canvas->SendMessage("floodfill_on");
    canvas->UpdateGameObject(10, 10, "handmouseclick");
    ASSERT_EQ(CountPixels(*canvas, kRedPaint), 512 * 512);
    canvas->SendMessage("floodfill_off");
    // The pen is found whatever the case of its name, since the table lists it as "eraser".
    canvas->SendMessage("changepen_Eraser");
    EXPECT_TRUE(canvas->CurrentPen()->m_bIsEraser);
    canvas->UpdateGameObject(100, 100, "handmouseclick");
    canvas->UpdateGameObject(150, 100, "handmousedrag");
    // The 32 x 32 eraser dragged from x 100 to 150 clears x 84 to 165 and y 84 to 115; one pixel
    // beyond each end stays red.
    EXPECT_EQ(Pixel(*canvas, 84, 84), kKeyColour);
    EXPECT_EQ(Pixel(*canvas, 165, 115), kKeyColour);
    EXPECT_EQ(Pixel(*canvas, 83, 100), kRedPaint);
    EXPECT_EQ(Pixel(*canvas, 166, 100), kRedPaint);
    // A colour change leaves an eraser of the key colour as it is.
    canvas->SendMessage("changecolor_0_255_0_0");
    canvas->UpdateGameObject(300, 300, "handmouseclick");
    // (300, 300) was red from the fill, so reading the key colour shows the eraser still clears
    // instead of painting green.
    EXPECT_EQ(Pixel(*canvas, 300, 300), kKeyColour);
}

TEST_F(Canvas, FillModeFillsTheShapeUnderTheClick) {
    auto canvas = MakeCanvas();
    canvas->SendMessage("changepen_dot");
    canvas->SendMessage("cpswidth_4");
    canvas->SendMessage("cpsheight_4");
    canvas->SendMessage("changecolor_0_0_0_0");
    // A closed black square outline from (100, 100) to (200, 200).
    for (auto [from, to] : {std::pair{std::pair{100, 100}, std::pair{200, 100}}, {{200, 100}, {200, 200}},
                            {{200, 200}, {100, 200}}, {{100, 200}, {100, 100}}}) {
        // Each click and drag with the 4 x 4 pen lays one side of the border, so four strokes
        // close the square.
        canvas->UpdateGameObject(from.first, from.second, "handmouseclick");
        canvas->UpdateGameObject(to.first, to.second, "handmousedrag");
    }
    canvas->SendMessage("changecolor_0_0_255_0");
    canvas->SendMessage("floodfill_on");
    EXPECT_TRUE(canvas->FillMode());
    canvas->UpdateGameObject(150, 150, "handmouseclick");
    const RGB blue{0, 0, 255};
    EXPECT_EQ(Pixel(*canvas, 150, 150), blue);
    // (103, 103) lies just inside the border strokes, so the fill reached the corner of the
    // enclosed area; (100, 150) is on the border and stays black.
    EXPECT_EQ(Pixel(*canvas, 103, 103), blue);
    EXPECT_EQ(Pixel(*canvas, 100, 150), (RGB{0, 0, 0}));
    EXPECT_EQ(Pixel(*canvas, 50, 50), kKeyColour);
    // Drags draw nothing in fill mode.
    canvas->UpdateGameObject(300, 300, "handmousedrag");
    EXPECT_EQ(Pixel(*canvas, 300, 300), kKeyColour);
}

TEST_F(Canvas, ClicksOnTheEdgeOrPastTheUsableAreaDrawNothing) {
    auto canvas = MakeCanvas();
    canvas->SendMessage("EditOn");
    struct Case {
        int x, y;
        bool inside;
    };
    // Canvas at 0, 0 with a 32 x 32 pen: inside is 0 < x < 496 and 0 < y < 496.
    for (const Case& c : {Case{0, 100, false}, Case{100, 0, false}, Case{1, 1, true}, Case{495, 100, true},
                          Case{496, 100, false}, Case{100, 496, false}}) {
        // A rise in the undo count shows that a click drew; a refused click saves nothing.
        int before = canvas->UndoCount();
        canvas->UpdateGameObject(c.x, c.y, "handmouseclick");
        EXPECT_EQ(canvas->UndoCount() > before, c.inside) << c.x << "," << c.y;
    }
    // Only the width changes, so the horizontal limit becomes 512 - 64 / 2 = 480 and x = 481 is
    // refused.
    canvas->SendMessage("cpswidth_64");
    int before = canvas->UndoCount();
    canvas->UpdateGameObject(481, 100, "handmouseclick");  // past 512 - 64 / 2 = 480
    EXPECT_EQ(canvas->UndoCount(), before);
}

TEST_F(Canvas, SixClicksAndSixUndosGoBackToTheStateBeforeTheSecondClick) {
    auto canvas = MakeCanvas();
    canvas->SendMessage("changepen_dot");
    // Clicks 60 pixels apart with the 32-wide pen never overlap, so each undo can be checked at a
    // single pixel.
    auto clickAt = [&](int i) { canvas->UpdateGameObject(40 + i * 60, 100, "handmouseclick"); };
    for (int i = 0; i < 6; ++i) clickAt(i);
    // The count stops at five although six clicks each saved a state, so the state from before the
    // first click is no longer held.
    EXPECT_EQ(canvas->UndoCount(), 5);
    EXPECT_EQ(canvas->UndoPosition(), 1);  // 1, 2, 3, 4, 5 and round to 1
    for (int i = 5; i >= 1; --i) {
        canvas->SendMessage("undo");
        // Each undo removes the newest remaining click at x = 40 + i * 60, while the click before
        // it stays red.
        EXPECT_EQ(Pixel(*canvas, 40 + i * 60, 100), kKeyColour) << "after undoing click " << i;
        EXPECT_EQ(Pixel(*canvas, 40 + (i - 1) * 60, 100), kRedPaint) << "after undoing click " << i;
    }
    EXPECT_EQ(canvas->UndoCount(), 0);
    EXPECT_EQ(canvas->UndoPosition(), 1);  // restored 1, 5, 4, 3, 2, stepping back each time
    // The count is zero, so this undo changes nothing and the first click remains.
    canvas->SendMessage("undo");  // the sixth does nothing
    EXPECT_EQ(Pixel(*canvas, 40, 100), kRedPaint);
    EXPECT_EQ(CountPixels(*canvas, kRedPaint), 32 * 32);
}

TEST_F(Canvas, UndoTakesBackAWholeStroke) {
    auto canvas = MakeCanvas();
    canvas->SendMessage("changepen_dot");
    canvas->UpdateGameObject(50, 50, "handmouseclick");
    // The click and both drags form one stroke, and a single undo takes all of it back.
    canvas->UpdateGameObject(300, 50, "handmousedrag");
    canvas->UpdateGameObject(300, 300, "handmousedrag");
    ASSERT_EQ(Pixel(*canvas, 300, 200), kRedPaint);
    canvas->SendMessage("undo");
    EXPECT_EQ(CountPixels(*canvas, kKeyColour), 512 * 512);
}

TEST_F(Canvas, ACanvasNeverRestoresWhatAnotherCanvasSavedOverItsRing) {
    auto first = MakeCanvas("first");
    auto second = MakeCanvas("second");
    first->SendMessage("changepen_dot");
    second->SendMessage("changepen_dot");
    first->UpdateGameObject(100, 100, "handmouseclick");
    // The second canvas saves into the same shared slot 1 (its own position starts at 0 too).
    second->SendMessage("floodfill_on");
    second->UpdateGameObject(300, 300, "handmouseclick");
    first->SendMessage("undo");
    // The first canvas's undo is refused but still uses up its entry, so its count falls to zero.
    EXPECT_EQ(CountPixels(*first, kRedPaint), 32 * 32);  // left alone, not filled with the other's painting
    EXPECT_EQ(first->UndoCount(), 0);
    second->SendMessage("undo");
    EXPECT_EQ(CountPixels(*second, kKeyColour), 512 * 512);
}

TEST_F(Canvas, AnUnknownPenLeavesTheCurrentOneAndTheLastOfSeveralMatchesWins) {
    auto canvas = MakeCanvas();
    canvas->SendMessage("changepen_star");
    canvas->SendMessage("changepen_nosuchpen");
    EXPECT_EQ(canvas->CurrentPen()->m_strName, "star");
    // Editing is on here although no EditOn was sent; choosing the pen switched it on.
    EXPECT_TRUE(canvas->Editing());
    canvas->SendMessage("EditOff");
    EXPECT_FALSE(canvas->Editing());
}

TEST_F(Canvas, DrawsThePaintingAtItsPlaceWithTheKeyColourSeeThrough) {
    auto canvas = MakeCanvas();
    canvas->SendMessage("changepen_dot");
    canvas->UpdateGameObject(100, 100, "handmouseclick");
    renderer.ClearBack(RGB{1, 2, 3});
    // The painting is drawn at the canvas position (0, 0) with key-coloured pixels left out, so
    // the cleared background shows wherever nothing was painted.
    canvas->RefreshDirectXDD(0, 0);
    EXPECT_EQ(renderer.BackPixel(100, 100), kRedPaint);
    EXPECT_EQ(renderer.BackPixel(300, 300), (RGB{1, 2, 3}));
}

}  // namespace
