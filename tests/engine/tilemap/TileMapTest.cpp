/*
 * Writes a small tile set and a map around it, loads the map onto the stage and reads pixels back.
 * load wraps the given layer data in a map of 2 by 2 cells, where each path resolves from the
 * folder of the file that names it. Stage coordinates run upwards, so a map's first row is the
 * upper one.
 */
#include <fmt/core.h>

#include "engine/tilemap/TileMap.h"
#include "support/EngineTest.h"

namespace glim {
namespace {

constexpr Color4 kRed{255, 0, 0};
constexpr Color4 kGreen{0, 255, 0};
constexpr Color4 kBlue{0, 0, 255};
constexpr Color4 kNothing{0, 0, 0};

/// Tiles of 20 pixels with a margin and a spacing of 2: red, green, and in the second row one whose left half is blue.
class TileMapTest : public EngineTest {
protected:
    TileMapTest() {
        // The side of 46 is 2 + 20 + 2 + 20 + 2, so tiles start at 2 and 24.
        Image tiles(46, 46);
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x) {
                tiles.at(2 + x, 2 + y) = kRed;
                tiles.at(24 + x, 2 + y) = kGreen;
                if (x < 10) tiles.at(2 + x, 24 + y) = kBlue;
            }
        }
        addPicture("maps/sets/tiles.png", tiles);
        addFile("maps/sets/tiles.tsx", R"(<tileset tilewidth="20" tileheight="20" margin="2" spacing="2">
                                            <image source="tiles.png"/></tileset>)");
    }

    TileMap* load(std::string_view data, std::string_view orientation = "orthogonal") {
        addFile("maps/map.tmx",
                fmt::format(R"(<map orientation="{}" width="2" height="2" tilewidth="20" tileheight="20">
              <tileset firstgid="1" source="sets/tiles.tsx"/><layer name="ground">{}</layer></map>)",
                            orientation, data));
        stage().removeAllChildren();
        return onStage(TileMap::create("maps/map.tmx"));
    }
};

TEST_F(TileMapTest, EveryEncodingDrawsTheSameMap) {
    // The last id, 2147483651, is 2^31 + 3: tile 3 with the top bit set for a horizontal flip. Its
    // blue left half therefore shows on the right, at x = 36 but not at x = 24.
    for (auto data : {
             R"(<data><tile gid="1"/><tile gid="2"/><tile/><tile gid="2147483651"/></data>)",
             "<data encoding='csv'>\n1,2,\n0,2147483651\n</data>",
             "<data encoding='base64'> AQAAAAIAAAAAAAAAAwAAgA== </data>",
             "<data encoding='base64' compression='zlib'>eJxjZGBgYGKAAGYGhgYAAMQAhw==</data>",
             "<data encoding='base64' compression='gzip'>H4sIAAAAAAACA2NkYGBgYoAAZgaGBgCVaOVREAAAAA==</data>",
         }) {
        SCOPED_TRACE(data);
        const TileMap* map = load(data);
        ASSERT_TRUE(map && map->getChildByName("ground"));
        EXPECT_EQ(map->getContentSize(), Size(40, 40));
        EXPECT_TRUE(looksLike(pixel({10, 30}), kRed));
        EXPECT_TRUE(looksLike(pixel({30, 30}), kGreen));
        EXPECT_TRUE(looksLike(pixel({10, 10}), kNothing));
        EXPECT_TRUE(looksLike(pixel({24, 10}), kNothing));
        EXPECT_TRUE(looksLike(pixel({36, 10}), kBlue));
    }
}

TEST_F(TileMapTest, AnIsometricMapHasItsFirstCellAtTheTop) {
    // The first cell covers x 10 to 30 and y 20 to 40, the second x 20 to 40 and y 10 to 30, so at
    // (25, 25) the later cell wins. Id 99 is beyond the set and leaves its cell empty without
    // failing the load.
    ASSERT_TRUE(load("<data encoding='csv'>1,2,99,0</data>", "isometric"));
    EXPECT_TRUE(looksLike(pixel({15, 35}), kRed));
    EXPECT_TRUE(looksLike(pixel({25, 25}), kGreen));
    EXPECT_TRUE(looksLike(pixel({5, 20}), kNothing));
}

TEST_F(TileMapTest, ADamagedMapGivesNullAndOneReport) {
    // In turn: one id short of four cells, an id that is no number, no data element, broken XML,
    // and the zlib text from above cut short.
    for (auto data : {"<data encoding='csv'>1,2,3</data>", "<data encoding='csv'>1,2,x,4</data>", "", "<data",
                      "<data encoding='base64' compression='zlib'>eJxjZGBgYGKAAGYG</data>"}) {
        recorder().take();
        EXPECT_EQ(load(data), nullptr) << data;
        EXPECT_EQ(recorder().missing().size(), 1u) << data;
    }
}

}  // namespace
}  // namespace glim
