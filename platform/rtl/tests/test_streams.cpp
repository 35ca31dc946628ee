/*
 * Checks the memory, file, string and byte streams through the interface they share: position,
 * size, seeking, and the difference between Read and Write, which report how many bytes they
 * moved, and ReadBuffer and WriteBuffer, which raise when they can't move them all. File tests
 * work in a TempDir that removes itself, and reopen the same file in turn, so their blocks depend
 * on the order in which they stand.
 */
#include "platform/rtl/streams.h"
#include "platform/rtl/textconv.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <cstring>
#include <fstream>

namespace {

struct TempDir {
    std::filesystem::path path;
    TempDir() {
        // An array and not a pointer to a literal, because mkdtemp writes the final name into it.
        char tmpl[] = "/tmp/kv_rtl_XXXXXX";
        path = mkdtemp(tmpl);
    }
    ~TempDir() {
        // Gives the owner full rights first, since a folder without write permission couldn't be
        // emptied.
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
        std::filesystem::remove_all(path);
    }
    String file(const char* name) const { return Utf8ToString((path / name).string()); }
};

}  // namespace

TEST(MemoryStream, ReadWriteSeekAndSize) {
    TMemoryStream ms;
    ms.WriteBuffer("hello", 5);
    EXPECT_EQ(ms.Position(), 5);
    EXPECT_EQ(ms.Size(), 5);
    ms.SetPosition(8);
    ms.WriteBuffer("!", 1);  // writing past the end fills the gap with zeros
    EXPECT_EQ(ms.Size(), 9);
    // The length is given on both sides, or the strings would end at the first zero byte.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(ms.Memory()), 9), std::string("hello\0\0\0!", 9));
    ms.SetSize(3);
    // Shrinking from 9 to 3 bytes pulls the position back from 9 to the new end.
    EXPECT_EQ(ms.Position(), 3);
    EXPECT_EQ(ms.Seek(-2, soEnd), 1);
    char buf[8] = {};
    EXPECT_EQ(ms.Read(buf, 8), 2);
    // The zeros that buf started with end the string after the two bytes read.
    EXPECT_EQ(std::string(buf), "el");
    EXPECT_EQ(ms.Read(buf, 8), 0);
    ms.Clear();
    EXPECT_EQ(ms.Size(), 0);
    EXPECT_EQ(ms.Position(), 0);
}

TEST(MemoryStream, ShortReadRaisesAndCopyFromTakesEverything) {
    TMemoryStream src;
    src.WriteBuffer("abcdef", 6);
    src.SetPosition(4);
    char buf[4];
    // From position 4 only two of the six bytes are left.
    EXPECT_THROW(src.ReadBuffer(buf, 3), EReadError);

    TMemoryStream dst;
    EXPECT_EQ(dst.CopyFrom(src, 0), 6);  // 0: the whole source from its start
    EXPECT_EQ(dst.Size(), 6);
    src.SetPosition(2);
    TMemoryStream part;
    // A count other than 0 copies from the current position, here bytes 2 to 4.
    EXPECT_EQ(part.CopyFrom(src, 3), 3);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(part.Memory()), 3), "cde");
    src.SetPosition(5);
    // One byte is left and three are asked for: a short copy raises.
    EXPECT_THROW(part.CopyFrom(src, 3), EReadError);
}

TEST(FileStream, CreateOpenAndModes) {
    TempDir dir;
    const String name = dir.file("data.bin");
    {
        // Each stream has its own block, so its destructor closes the file before the next one
        // opens it.
        TFileStream fs(name, fmCreate | fmShareDenyWrite);
        fs.WriteBuffer("0123456789", 10);
        EXPECT_EQ(fs.Size(), 10);
        fs.SetSize(4);
        EXPECT_EQ(fs.Position(), 4);
    }
    {
        TFileStream fs(name, fmOpenReadWrite | fmShareExclusive);
        fs.Seek(0, soEnd);
        fs.WriteBuffer("xy", 2);
        fs.SetPosition(0);
        EXPECT_EQ(fs.ReadAll(), "0123xy");
    }
    {
        TFileStream fs(name, fmOpenRead);
        char c;
        // Write reports the refusal as 0 bytes; WriteBuffer turns the same refusal into an
        // exception.
        EXPECT_EQ(fs.Write("z", 1), 0);
        EXPECT_THROW(fs.WriteBuffer("z", 1), EWriteError);
        fs.SetPosition(6);
        EXPECT_THROW(fs.ReadBuffer(&c, 1), EReadError);
    }
    { TFileStream fs(name, fmCreate); }  // truncates
    EXPECT_EQ(std::filesystem::file_size(dir.path / "data.bin"), 0u);
    // The file exists from the steps above, which is what fmExclusive objects to.
    EXPECT_THROW(TFileStream(name, fmCreate | fmExclusive), EFCreateError);

    TMemoryStream ms;
    ms.WriteBuffer("\xFF\x00\x01", 3);
    ms.SaveToFile(dir.file("m.bin"));
    TMemoryStream back;
    back.LoadFromFile(dir.file("m.bin"));
    ASSERT_EQ(back.Size(), 3);
    EXPECT_EQ(std::memcmp(back.Memory(), "\xFF\x00\x01", 3), 0);
}

TEST(FileStream, OpenErrorsNameTheFileAndTheReason) {
    TempDir dir;
    struct Case { String name; Word mode; bool create; } cases[] = {
        {dir.file("missing.bin"), fmOpenRead, false},
        {dir.file("missing.bin"), fmOpenReadWrite, false},
        {Utf8ToString(dir.path.string()), fmOpenRead, false},  // a folder is no file
        {dir.file("nofolder/x.bin"), fmCreate, true},
        {u"", fmOpenRead, false},
    };
    for (const auto& c : cases) {
        try {
            TFileStream fs(c.name, c.mode);
            ADD_FAILURE() << "opened " << StringToUtf8(c.name);
        } catch (const EFCreateError& e) {
            EXPECT_TRUE(c.create);
            // rfind from position 0 gives 0 only if the message begins with this text.
            EXPECT_EQ(e.Message().rfind(u"Cannot create file \"" + c.name + u"\". ", 0), 0u) << e.what();
        } catch (const EFOpenError& e) {
            EXPECT_FALSE(c.create);
            EXPECT_EQ(e.Message().rfind(u"Cannot open file \"" + c.name + u"\". ", 0), 0u) << e.what();
            EXPECT_GT(e.Message().size(), c.name.size() + 20);
        }
    }
}

TEST(StringStream, EncodesAndDecodes) {
    TStringStream ansi(u"Grüße €");
    // Seven characters give seven bytes, as the default encoding stores even € in one.
    EXPECT_EQ(ansi.Size(), 7);
    EXPECT_EQ(ansi.DataString(), u"Grüße €");
    TStringStream utf(u"", TEncoding::UTF8);
    utf.WriteString(u"ä€");
    // In UTF-8 ä takes two bytes and € three.
    EXPECT_EQ(utf.Size(), 5);
    utf.SetPosition(0);
    // The count is in bytes: two yield just ä, and 99 stops at the end after the three of €.
    EXPECT_EQ(utf.ReadString(2), u"ä");
    EXPECT_EQ(utf.ReadString(99), u"€");
    TBytesStream bs(TBytes{1, 2, 3});
    bs.Seek(0, soEnd);
    bs.WriteBuffer("\x04", 1);
    EXPECT_EQ(bs.Bytes(), (TBytes{1, 2, 3, 4}));
}
