// PNG files: what is written from GL's bottom-up rows reads back the right way up; what is not a PNG is refused.
#include "engine/platform/Png.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

using namespace engine;

struct PngFiles : ::testing::Test {
    // A folder of this process's own: tests run side by side.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("hero-arena-png-test-" + std::to_string(getpid()));
    PngFiles() { std::filesystem::create_directories(folder); }
    ~PngFiles() override { std::filesystem::remove_all(folder); }
};

TEST_F(PngFiles, PixelsGivenFromTheBottomRowReadBackWhereTheyWere) {
    // 3 × 2: the bottom row red, green, blue; the top row white, black, half-transparent grey.
    const std::vector<uint8_t> bottomUp{255, 0,   0,   255, 0, 255, 0, 255, 0,   0,   255, 255,
                                        255, 255, 255, 255, 0, 0,   0, 255, 128, 128, 128, 128};
    const std::filesystem::path file = folder / "rows.png";
    ASSERT_TRUE(WritePng(file, 3, 2, bottomUp));
    const Result<PngPicture> read = ReadPng(file);
    ASSERT_TRUE(read) << read.Message();
    const PngPicture& picture = *read;
    ASSERT_EQ(picture.width, 3);
    ASSERT_EQ(picture.height, 2);
    EXPECT_EQ(picture.rgba[0], 255) << "the first pixel of the file is the top-left one: white";
    EXPECT_EQ(picture.At(0, 0)[0], 255);
    EXPECT_EQ(picture.At(0, 0)[1], 0) << "bottom-left is red";
    EXPECT_EQ(picture.At(2, 0)[2], 255) << "bottom-right is blue";
    EXPECT_EQ(picture.At(2, 1)[3], 128) << "top-right keeps its alpha";
}

TEST_F(PngFiles, WhatIsNotAPictureIsRefusedWithTheFileNamed) {
    const std::filesystem::path text = folder / "not.png";
    FILE* file = std::fopen(text.c_str(), "w");
    std::fputs("certainly not a PNG", file);
    std::fclose(file);
    const Result<PngPicture> notPng = ReadPng(text);
    EXPECT_FALSE(notPng);
    EXPECT_NE(notPng.Message().find("not.png"), std::string::npos) << notPng.Message();
    EXPECT_FALSE(ReadPng(folder / "absent.png"));

    EXPECT_FALSE(WritePng(folder / "empty.png", 4, 4, {}));
    EXPECT_FALSE(WritePng(folder / "missing" / "folder.png", 1, 1, {1, 2, 3, 4}));
}

}  // namespace
