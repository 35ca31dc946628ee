// Fixture of the indexed file driver tests: a started shell in a temporary folder and drivers of
// a small record layout (status, id, 20-byte name, value).
#pragma once

#include "storage/isam/if_driver.h"
#include "storage/tests/common/isam_test_util.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace ifdtest {

#pragma pack(push, 1)
struct Rec {
    Integer status;
    Integer id;
    char name[20];
    Integer value;
};
#pragma pack(pop)
static_assert(sizeof(Rec) == 32);

// Key 1: the name (no duplicates); key 2: the id as link string (duplicates allowed).

struct Drv {
    IFDriver* obj = nullptr;
    IFDriverPtr h() { return &obj; }
    IFDriver* operator->() { return obj; }
    Rec& work() { return *reinterpret_cast<Rec*>(obj->WorkBuffer); }
    Rec& save() { return *reinterpret_cast<Rec*>(obj->SaveBuffer); }
};

class IfdTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // A driver "name" on file dir/file with the two keys defined (or none with keys = false).
    Drv& Make(const std::string& name, const std::string& file, bool createOnFail = true, bool keys = true,
              Word retries = 0, bool net = false);
    void Put(Drv& d, const std::string& name, Integer value);
    Integer LastError() const;
    std::string P(const std::string& n) const { return dir_ + "/" + n; }
    std::string dir_;
    std::vector<std::unique_ptr<Drv>> drivers_;
    int slots_ = 32;
    int mode_ = 0;
};



inline IFDKeyStr BuildRecKey(const void* p, int keyNr) {
    const Rec& r = *static_cast<const Rec*>(p);
    if (keyNr == 1) return std::string(r.name, strnlen(r.name, sizeof r.name));
    return kv::detail::ZahlZuKeyStr(r.id);
}

inline void IfdTest::SetUp() {
    dir_ = isamtest::MakeTempDir();
    IFDProgramHalt = [] { throw EDBError(MaxErrorClass, "halt", ""); };
    IFDSetDefaultUserAnswer([](const IFDDriverName&, IFDUserMsgType) { return true; });
    IFDInitIsam(mode_, 64, slots_);
    ASSERT_TRUE(IsamInitialized);
}

inline void IfdTest::TearDown() {
    // Dependents were made after their masters: destroy the newest first.
    for (auto it = drivers_.rbegin(); it != drivers_.rend(); ++it)
        if (auto& d = *it; IFDValid(d->h())) {
            try {
                d->obj->DestroyDriver();
            } catch (const EDBError&) {
            }
        }
    for (auto& d : drivers_) delete d->obj;
    drivers_.clear();
    ForcedShutdown = true;
    std::string t;
    IFDExitIsam(t);
    ForcedShutdown = false;
    FunctionActive = false;
    IFDSetDefaultUserAnswer([](const IFDDriverName&, IFDUserMsgType) { return false; });
    isamtest::RemoveDir(dir_);
}

inline Drv& IfdTest::Make(const std::string& name, const std::string& file, bool createOnFail, bool keys, Word retries,
                          bool net) {
    drivers_.push_back(std::make_unique<Drv>());
    Drv& d = *drivers_.back();
    d.obj = new IFDriver;
    d.obj->Init(d.h(), name, P(file), false, net, false, createOnFail, sizeof(Rec), keys ? 2 : 0, nullptr,
                sizeof(Rec), keys ? FuncBuildKey(BuildRecKey) : FuncBuildKey(), retries);
    if (keys) {
        d->IFDDefineKey(1, 20, false);
        d->IFDDefineKey(2, 5, true);
    }
    return d;
}

inline void IfdTest::Put(Drv& d, const std::string& name, Integer value) {
    d->IFDClearWorkBuffer();
    std::strncpy(d.work().name, name.c_str(), sizeof d.work().name);
    d.work().value = value;
    d->IFDAddRec();
}

inline Integer IfdTest::LastError() const {
    ErrorEntry e;
    IFDStack().GetErrorEntry(IFDStack().NrOfErrorsPending(), e);
    return e.Error;
}

}  // namespace ifdtest
