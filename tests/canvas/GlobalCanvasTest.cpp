// The global canvas, made by the real object factory from the global object list: "copytocanvas"
// on any object puts that object's picture into it, "pastefromcanvas" takes it onto a painting
// screen's canvas, which is placed round the screen's invention.
#include "canvas/CanvasFixture.h"

namespace {

constexpr RGB kHull{30, 60, 90};

class GlobalCanvas : public CanvasFixture {
protected:
    void SetUp() override {
        CanvasFixture::SetUp();
        app.runtime.logicLayer = &top;
        ObjectContent global = CanvasContent("GlobalCanvas");
        global.Write(app);
        app.Write("Info/globalgameobjects.txt", {"\\Info\\T\\GlobalCanvas\\header.txt"});
        LoadGlobalObjects(app.runtime);
        app.runtime.globalCanvas = FindGlobalObject(app.runtime, "GlobalCanvas");
    }
    void TearDown() override {
        app.runtime.globalCanvas.reset();
        ReleaseGlobalRegistries(app.runtime);
    }

    // A 40 x 60 rocket whose picture has a key-coloured corner and a second frame beside it.
    GameObjectPtr MakeRocket(const std::string& type, ObjectContainer* parent) {
        TestImage sheet(80, 60, kHull);
        sheet.At(0, 0) = kKeyColour;
        for (int y = 0; y < 60; ++y)
            for (int x = 40; x < 80; ++x) sheet.At(x, y) = RGB{250, 0, 250};
        ObjectContent rocket = SimpleObject("rocket", 40, 60);
        rocket.type = type;
        rocket.Write(app);
        WritePicture("Info/T/rocket/pic.bmp", sheet);
        return CreateGameObject(app.runtime, app.App() + rocket.ContentFolder() + "header.txt", parent);
    }
};

TEST_F(GlobalCanvas, IsARealCanvasMadeByTheFactory) {
    ASSERT_TRUE(app.runtime.globalCanvas);
    EXPECT_TRUE(dynamic_cast<CanvasObject*>(app.runtime.globalCanvas.get()));
}

TEST_F(GlobalCanvas, CopyToCanvasPutsTheObjectsCurrentFrameInTheMiddle) {
    auto* global = dynamic_cast<CanvasObject*>(app.runtime.globalCanvas.get());
    ASSERT_TRUE(global);
    auto rocket = MakeRocket("button", &top);
    rocket->TurnOn();
    rocket->SendMessage("copytocanvas_default");
    // (512 - 40) / 2 = 236 and (512 - 60) / 2 = 226.
    EXPECT_EQ(Pixel(*global, 237, 226), kHull);
    EXPECT_EQ(Pixel(*global, 275, 285), kHull);
    EXPECT_EQ(Pixel(*global, 236, 226), kKeyColour);  // the picture's key colour stays see-through
    EXPECT_EQ(Pixel(*global, 276, 285), kKeyColour);  // the second frame is not copied
    EXPECT_EQ(Pixel(*global, 235, 250), kKeyColour);
    EXPECT_EQ(CountPixels(*global, kHull), 40 * 60 - 1);
}

TEST_F(GlobalCanvas, PasteFromCanvasPlacesThePaintingRoundTheInventionAndTakesThePicture) {
    // A painting screen: the rocket as the invention at (300, 200) and the canvas.
    ObjectContent room = SimpleObject("room", 800, 600);
    room.type = "bodyview";
    room.children = {"<PreviousDirectory>\\rocket\\header.txt xpos_300 ypos_200",
                     "<PreviousDirectory>\\paintcanvas\\header.txt"};
    auto rocket = MakeRocket("Invention", nullptr);
    CanvasContent("paintcanvas").Write(app);
    WritePicture("Info/T/room/pic.bmp", TestImage(800, 600, RGB{0, 0, 0}));
    auto screen = room.Create(app, &top);
    ASSERT_TRUE(screen);
    screen->TurnOn();
    auto canvas = std::dynamic_pointer_cast<CanvasObject>(*screen->Children().Find("paintcanvas"));
    ASSERT_TRUE(canvas);
    // Centred on the invention: x = 300 - (512 - 40) / 2 = 64, y = 200 - (512 - 60) / 2 = -26, kept at 0.
    EXPECT_EQ(canvas->CanvasX(), 64);
    EXPECT_EQ(canvas->CanvasY(), 0);

    auto invention = *screen->Children().Find("rocket");
    invention->SendMessage("copytocanvas_default");
    canvas->SendMessage("floodfill_on");
    canvas->UpdateGameObject(100, 100, "handmouseclick");  // something to be replaced
    canvas->SendMessage("pastefromcanvas");
    EXPECT_EQ(Pixel(*canvas, 237, 226), kHull);
    EXPECT_EQ(Pixel(*canvas, 100, 100), kKeyColour);
    EXPECT_EQ(CountPixels(*canvas, kHull), 40 * 60 - 1);
    // Drawn at the canvas's place: painting pixel (237, 226) is screen pixel (301, 226).
    renderer.ClearBack(RGB{1, 1, 1});
    canvas->RefreshDirectXDD(0, 0);
    EXPECT_EQ(renderer.BackPixel(301, 226), kHull);
    EXPECT_EQ(renderer.BackPixel(300, 226), (RGB{1, 1, 1}));
}

}  // namespace
