/*
 * Exercises the shared file lookup against a real directory tree that is built again for each
 * test: a name resolves through an ordered list of search directories and then the asset root,
 * results are cached, and names that climb out of the root are refused. The fixture writes the
 * tree before it points the shared instance at it, and its destructor clears the root, the search
 * paths and the writable path, so a test may change them without restoring them. Refusals and
 * failed reads are checked by the number of lines on standard error as well as by their empty
 * answers.
 */
#include "engine/io/FileUtils.h"

#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

using engine::FileUtils;

class FileUtilsTest : public testing::Test {
protected:
    FileUtilsTest()
    {
        root_ = temp_.file("assets");
        // both.png lies in both search directories and dir-and-root.png in HD and the root, so a
        // lookup shows which place wins. shot.ogg lies in a directory that is not searched at
        // first, and secret.txt lies beside the asset root for the escape tests.
        temp_.write("assets/HD/both.png", "hd");
        temp_.write("assets/SD/both.png", "sd");
        temp_.write("assets/SD/sd-only.png", "sd");
        temp_.write("assets/HD/dir-and-root.png", "hd");
        temp_.write("assets/dir-and-root.png", "root");
        temp_.write("assets/root-only.png", "root");
        temp_.write("assets/Sounds/shot.ogg", "ogg");
        temp_.write("secret.txt", "outside");
        files().setAssetRoot(root_);
        files().setSearchPaths({"HD", "SD"});
        files().setWritablePath(temp_.file("data"));
    }
    ~FileUtilsTest() override
    {
        files().setAssetRoot("");
        files().setSearchPaths({});
        files().setWritablePath("");
    }

    static FileUtils& files() { return *FileUtils::getInstance(); }
    std::string asset(const std::string& relative) const { return root_ + "/" + relative; }

    TempDirectory temp_;
    std::string root_;
};

TEST_F(FileUtilsTest, LooksInEachSearchDirectoryInOrderThenTheRoot)
{
    struct Case {
        const char* name;
        const char* expected; // below the asset root, "" when not found
    };
    // A name may carry its own directory: HD/both.png is in neither HD/HD nor SD/HD, so it is
    // found from the root. The last row names a directory, which does not count as a file.
    const Case cases[] = {
        {"both.png", "HD/both.png"},
        {"sd-only.png", "SD/sd-only.png"},
        {"dir-and-root.png", "HD/dir-and-root.png"},
        {"root-only.png", "root-only.png"},
        {"HD/both.png", "HD/both.png"},
        {"./root-only.png", "root-only.png"},
        {"shot.ogg", ""},
        {"missing.png", ""},
        {"", ""},
        {"HD", ""},
    };
    for (const Case& c : cases) {
        // The empty case is kept apart because asset("") would give the root and a slash, not the
        // empty answer for a missing file.
        const std::string expected = *c.expected ? asset(c.expected) : "";
        EXPECT_EQ(files().fullPathForFilename(c.name), expected) << c.name;
    }

    files().setSearchPaths({"SD", "Sounds", "HD"});
    EXPECT_EQ(files().getSearchPaths(), (std::vector<std::string>{"SD", "Sounds", "HD"}));
    EXPECT_EQ(files().fullPathForFilename("both.png"), asset("SD/both.png"));
    EXPECT_EQ(files().fullPathForFilename("shot.ogg"), asset("Sounds/shot.ogg"));
}

TEST_F(FileUtilsTest, CachedPathsStayUntilRemovedOrPurged)
{
    ASSERT_EQ(files().fullPathForFilename("both.png"), asset("HD/both.png"));
    ASSERT_EQ(files().fullPathForFilename("dir-and-root.png"), asset("HD/dir-and-root.png"));
    // The files vanish without the instance being told, so the lookups that follow show whether an
    // answer comes from the cache or from the disk.
    std::filesystem::remove(asset("HD/both.png"));
    std::filesystem::remove(asset("HD/dir-and-root.png"));

    EXPECT_EQ(files().fullPathForFilename("both.png"), asset("HD/both.png"));
    // Forgets one name only: both.png now falls through to SD, while dir-and-root.png still
    // answers its deleted HD path.
    files().removeCachedFullPath("both.png");
    EXPECT_EQ(files().fullPathForFilename("both.png"), asset("SD/both.png"));
    EXPECT_EQ(files().fullPathForFilename("dir-and-root.png"), asset("HD/dir-and-root.png"));

    files().purgeCachedEntries();
    EXPECT_EQ(files().fullPathForFilename("dir-and-root.png"), asset("dir-and-root.png"));
}

TEST_F(FileUtilsTest, ReplacingSearchPathsOrRootForgetsCachedPaths)
{
    ASSERT_EQ(files().fullPathForFilename("both.png"), asset("HD/both.png"));
    files().setSearchPaths({"SD"});
    EXPECT_EQ(files().fullPathForFilename("both.png"), asset("SD/both.png"));

    // both.png exists under the new root only at the top level, so the SD search directory misses
    // and the root answers.
    temp_.write("other/both.png", "other");
    files().setAssetRoot(temp_.file("other"));
    EXPECT_EQ(files().fullPathForFilename("both.png"), temp_.file("other/both.png"));
    EXPECT_EQ(files().getAssetRoot(), temp_.file("other") + "/");
}

TEST_F(FileUtilsTest, RefusesNamesThatLeaveTheAssetRoot)
{
    const std::string outside = temp_.file("secret.txt");
    // The first entry is the full path of a file that exists, so its refusal cannot come from a
    // missing file. HD/../both.png and SD/.. never climb above the root, yet they are refused too.
    const std::string refused[] = {
        outside,
        "/etc/passwd",
        "../secret.txt",
        "HD/../../secret.txt",
        "HD/../both.png",
        "..",
        "SD/..",
    };
    for (const std::string& name : refused) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(files().fullPathForFilename(name), "") << name;
        EXPECT_FALSE(files().getDataFromFile(name).has_value()) << name;
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2) << log;
        EXPECT_NE(log.find(name), std::string::npos) << log;
    }

    // Dots inside a component are an ordinary name.
    temp_.write("assets/..dots..png", "dots");
    EXPECT_EQ(files().fullPathForFilename("..dots..png"), asset("..dots..png"));
}

TEST_F(FileUtilsTest, DropsSearchDirectoriesThatLeaveTheAssetRoot)
{
    testing::internal::CaptureStderr();
    // The second entry leads back into the root and is dropped all the same. Each of the two
    // dropped entries accounts for one log line, and the others keep their order.
    files().setSearchPaths({"HD", "../assets/SD", "/tmp", "SD"});
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(files().getSearchPaths(), (std::vector<std::string>{"HD", "SD"}));
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2) << log;
}

TEST_F(FileUtilsTest, ReadsBytesAndTextByNameOrFullPath)
{
    // The explicit length is needed because the literal starts with a zero byte, at which a plain
    // conversion would stop and give an empty string.
    const std::string binary("\x00\xff\x7f\n\r\x01", 6);
    temp_.write("assets/SD/blob.bin", binary);
    temp_.write("data/state.txt", "saved");

    const auto bytes = files().getDataFromFile("blob.bin");
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), binary);
    EXPECT_EQ(files().getStringFromFile(asset("SD/blob.bin")), binary);
    EXPECT_EQ(files().getStringFromFile(temp_.file("data/state.txt")), "saved");

    // An empty file answers an empty string, which differs from the empty optional of a failed
    // read.
    temp_.write("assets/empty.txt", "");
    EXPECT_EQ(files().getStringFromFile("empty.txt"), "");

    testing::internal::CaptureStderr();
    EXPECT_FALSE(files().getDataFromFile("missing.bin").has_value());
    // This full path exists but lies under neither the asset root nor the writable path, unlike
    // data/state.txt above.
    EXPECT_FALSE(files().getStringFromFile(temp_.file("secret.txt")).has_value());
    EXPECT_FALSE(files().getStringFromFile(asset("HD")).has_value());
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 3) << log;
}

TEST_F(FileUtilsTest, FileExistenceByNameOrFullPath)
{
    EXPECT_TRUE(files().isFileExist("sd-only.png"));
    EXPECT_TRUE(files().isFileExist(asset("SD/sd-only.png")));
    EXPECT_FALSE(files().isFileExist("missing.png"));
    EXPECT_FALSE(files().isFileExist(asset("HD")));
    EXPECT_FALSE(files().isFileExist(""));
    EXPECT_EQ(files().getWritablePath(), temp_.file("data") + "/");
}

} // namespace
