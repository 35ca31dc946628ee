// Starts module lists once per test program run, before its first test, and stops them after its
// last: the program-wide objects exist as in the program. A library's tests/common registers one
// with the modules its tests need (TModulUmgebung::Registriere).
#pragma once

#include "foundation/modules.h"

#include <gtest/gtest.h>

class TModulUmgebung : public ::testing::Environment {
public:
    explicit TModulUmgebung(std::vector<TModulListe> listen) : lauf_(std::move(listen)) {}
    void SetUp() override { lauf_.Start(); }
    void TearDown() override { lauf_.Ende(); }

private:
    TModulLauf lauf_;
};

// A module that creates one object at start and frees it at the end (for the objects of a library
// whose own module needs more than a test program starts).
template <class T>
TModul TestObjekt(const char* name, T*& o) {
    TModul m;
    m.Name = name;
    m.Start = [&o] {
        if (!o) o = new T();
    };
    m.Ende = [&o] {
        delete o;
        o = nullptr;
    };
    m.Lebt = [&o] { return o != nullptr; };
    return m;
}
