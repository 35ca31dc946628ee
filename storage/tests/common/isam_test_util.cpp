/*
 * Gives engine tests a private folder, a started engine and tools to build and inspect files byte
 * by byte. EngineTest creates the folder and starts the engine before a test, then stops the
 * engine and deletes the folder afterwards. Bytes assembles little-endian content by chained
 * calls, and I32At and U16At read such values back.
 */
#include "isam_test_util.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace isamtest {

std::string MakeTempDir() {
    // mkdtemp replaces the X characters in place, so this must be a writable array, not a pointer
    // to a literal.
    char tmpl[] = "/tmp/kv_isam_XXXXXX";
    return ::mkdtemp(tmpl);
}

void RemoveDir(const std::string& dir) {
    // With an error code the removal doesn't throw on a file system error, so a leftover folder
    // doesn't fail the test.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

// A file that can't be opened gives an empty vector, just like an empty file.
std::vector<unsigned char> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes& Bytes::i32(std::int32_t v) {
    auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(u >> (8 * i)));
    return *this;
}
Bytes& Bytes::u16(std::uint16_t v) {
    b.push_back(static_cast<unsigned char>(v));
    b.push_back(static_cast<unsigned char>(v >> 8));
    return *this;
}
Bytes& Bytes::u8(std::uint8_t v) {
    b.push_back(v);
    return *this;
}
Bytes& Bytes::str(const std::string& s) {
    b.insert(b.end(), s.begin(), s.end());
    return *this;
}
Bytes& Bytes::fill(std::size_t n, unsigned char v) {
    b.insert(b.end(), n, v);
    return *this;
}
Bytes& Bytes::padTo(std::size_t n, unsigned char v) {
    // Only lengthens: content already at or beyond n bytes stays uncut.
    if (b.size() < n) b.resize(n, v);
    return *this;
}

std::int32_t I32At(const std::vector<unsigned char>& b, std::size_t off) {
    std::uint32_t u = 0;
    // at() throws when the value would reach past the end, so a file that is too short shows up as
    // an exception.
    for (int i = 0; i < 4; ++i) u |= std::uint32_t(b.at(off + std::size_t(i))) << (8 * i);
    return static_cast<std::int32_t>(u);
}
std::uint16_t U16At(const std::vector<unsigned char>& b, std::size_t off) {
    return static_cast<std::uint16_t>(b.at(off) | b.at(off + 1) << 8);
}

void EngineTest::SetUp() {
    dir_ = MakeTempDir();
    IsamClearStatus();
    ASSERT_GE(IsamStartEngine(Mode(), 64), 8) << IsamErrorCode;
}

void EngineTest::TearDown() {
    // The fault hook goes first so that an injected write error can't hit the engine while it
    // stops.
    kv::files::SetWriteFaultHook(nullptr);
    IsamSetProgressProc(nullptr, nullptr);
    IsamStopEngine();
    EXPECT_TRUE(IsamSuccess) << IsamErrorCode;
    IsamFreeVRecBuffer();
    RemoveDir(dir_);
}

std::vector<unsigned char> Rec(std::size_t len, const std::string& text) {
    std::vector<unsigned char> r(len, 0);
    // The first four bytes stay zero and longer text is cut: length 10 with ABCDEFGH keeps ABCDEF.
    // len must be at least 4, because the subtraction is unsigned.
    std::copy(text.begin(), text.begin() + std::ptrdiff_t(std::min(text.size(), len - 4)), r.begin() + 4);
    return r;
}

std::string RecText(const std::vector<unsigned char>& rec) {
    std::string s(rec.begin() + 4, rec.end());
    return s.substr(0, s.find('\0'));
}

}  // namespace isamtest
