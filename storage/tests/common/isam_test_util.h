// Helpers shared by the engine tests: a temporary folder and a started engine.
#pragma once

#include "platform/files/file_io.h"
#include "storage/isam/isam_engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace isamtest {

std::string MakeTempDir();
void RemoveDir(const std::string& dir);
std::vector<unsigned char> ReadAll(const std::string& path);
void WriteAll(const std::string& path, const std::vector<unsigned char>& bytes);

// Little-endian byte builder for hand-made files.
struct Bytes {
    std::vector<unsigned char> b;
    Bytes& i32(std::int32_t v);
    Bytes& u16(std::uint16_t v);
    Bytes& u8(std::uint8_t v);
    Bytes& str(const std::string& s);
    Bytes& fill(std::size_t n, unsigned char v = 0);
    Bytes& padTo(std::size_t n, unsigned char v = 0);
};
std::int32_t I32At(const std::vector<unsigned char>& b, std::size_t off);
std::uint16_t U16At(const std::vector<unsigned char>& b, std::size_t off);

class EngineTest : public ::testing::Test {
protected:
    virtual int Mode() const { return 0; }
    void SetUp() override;
    void TearDown() override;
    std::string P(const std::string& n) const { return dir_ + "/" + n; }
    std::string dir_;
};

// A record of `len` bytes: status word 0, then the text.
std::vector<unsigned char> Rec(std::size_t len, const std::string& text);
std::string RecText(const std::vector<unsigned char>& rec);

}  // namespace isamtest
