// Relations between indexed file drivers: set-up checks, master checks before add, dependents
// before delete and the automatic reading of master records.
#include "storage/tests/test_ifd_fixture.h"

using namespace ifdtest;

namespace {

// Dependent keys: 1 = link string of the master id in `value` + name, 2 = link string of the id.
IFDKeyStr BuildDepKey(const void* p, int keyNr) {
    const Rec& r = *static_cast<const Rec*>(p);
    if (keyNr == 1) return kv::detail::ZahlZuKeyStr(r.value) + std::string(r.name, strnlen(r.name, sizeof r.name));
    return kv::detail::ZahlZuKeyStr(r.id);
}

class IfdRelations : public IfdTest {
protected:
    void SetUp() override {
        IfdTest::SetUp();
        m_ = &Make("M", "m");
        (*m_)->IFDDefineKey(2, 5, false);
        (*m_)->IFDSetAutoKey(2, reinterpret_cast<Rec*>((*m_)->WorkBuffer)->id);
        drivers_.push_back(std::make_unique<Drv>());
        d_ = drivers_.back().get();
        d_->obj = new IFDriver;
        d_->obj->Init(d_->h(), "D", P("d"), false, false, false, true, sizeof(Rec), 2, nullptr, sizeof(Rec),
                      BuildDepKey, 0);
        (*d_)->IFDDefineKey(1, 25, false);
        (*d_)->IFDDefineKey(2, 5, true);
        Put(*m_, "MASTER1", 0);  // id 1
        Put(*m_, "MASTER2", 0);  // id 2
    }
    Integer& DerivedField() { return reinterpret_cast<Rec*>((*d_)->WorkBuffer)->value; }
    Drv* m_ = nullptr;
    Drv* d_ = nullptr;
};

TEST_F(IfdRelations, SetUpChecks) {
    Drv& m = *m_;
    Drv& d = *d_;
    EXPECT_THROW(d->IFDSetRelationDriver(m.h(), 1, DerivedField(), 1, false), EDBError);
    EXPECT_EQ(LastError(), 28753);  // the name key is no bare link string
    EXPECT_THROW(d->IFDSetRelationDriver(d.h(), 2, DerivedField(), 1, false), EDBError);
    EXPECT_EQ(LastError(), 28734);
    Integer outside = 0;
    EXPECT_THROW(d->IFDSetRelationDriver(m.h(), 2, outside, 1, false), EDBError);
    EXPECT_EQ(LastError(), 28711);
    d->IFDSetRelationDriver(m.h(), 2, DerivedField(), 1, true);
    EXPECT_EQ(IFDStack().NrOfErrorsPending(), 0);
    // a cycle of automatic links is refused
    Integer& masterField = reinterpret_cast<Rec*>(m->WorkBuffer)->value;
    (*d_)->IFDDefineKey(2, 5, false);
    EXPECT_THROW(m->IFDSetRelationDriver(d.h(), 2, masterField, 0, true), EDBError);
    EXPECT_EQ(LastError(), 28720);
    EXPECT_TRUE(m->RelationListPtr.empty());
    EXPECT_THROW(m->DestroyDriver(), EDBError);  // still the master of D
    EXPECT_EQ(LastError(), 28723);
    EXPECT_TRUE(IFDValid(m.h()));
}

TEST_F(IfdRelations, MasterMustExistBeforeAdd) {
    Drv& d = *d_;
    d->IFDSetRelationDriver(m_->h(), 2, DerivedField(), 1, false);
    d->IFDSetCheckRelations(true);
    Put(d, "CHILD", 7);
    EXPECT_EQ(LastError(), 12372);
    EXPECT_EQ(IsamFehlerArt(), 6);
    EXPECT_EQ(d->IFDUsedRecs(), 0);
    Put(d, "ORPHAN", 0);  // no reference: not checked
    Put(d, "CHILD", 2);
    EXPECT_EQ(IFDStack().NrOfErrorsPending(), 0);
    EXPECT_EQ(d->IFDUsedRecs(), 2);
}

TEST_F(IfdRelations, AutomaticLinksReadTheMaster) {
    Drv& m = *m_;
    Drv& d = *d_;
    d->IFDSetRelationDriver(m.h(), 2, DerivedField(), 1, true);
    Put(d, "C1", 2);
    Put(d, "C0", 0);
    Put(d, "C9", 9);
    m->IFDFindRec(1, "MASTER1");
    d->IFDFindRec(1, kv::detail::ZahlZuKeyStr(2) + "C1");
    EXPECT_EQ(m->IFDGetLastLinkOp(), LinkOk);
    EXPECT_STREQ(m.work().name, "MASTER2");
    d->IFDFindRec(1, kv::detail::ZahlZuKeyStr(0) + "C0");
    EXPECT_EQ(m->IFDGetLastLinkOp(), LinkNotReq);
    EXPECT_STREQ(m.work().name, "MASTER2");
    d->IFDFindRec(1, kv::detail::ZahlZuKeyStr(9) + "C9");
    EXPECT_EQ(MaxErrorClass, 0);
    EXPECT_STREQ(d.work().name, "C9");
    EXPECT_EQ(m->IFDGetLastLinkOp(), LinkFailed);
}

TEST_F(IfdRelations, DependentsPreventDelete) {
    Drv& m = *m_;
    Drv& d = *d_;
    d->IFDSetRelationDriver(m.h(), 2, DerivedField(), 1, false);
    m->IFDSetCheckDepExOnDelete(true);
    Put(d, "C1", 1);
    m->IFDFindRec(1, "MASTER1");
    m->IFDDeleteRec(IPNone);
    EXPECT_EQ(LastError(), 12353);
    EXPECT_EQ(IsamFehlerArt(), 9);
    EXPECT_EQ(m->IFDUsedRecs(), 2);
    m->IFDFindRec(1, "MASTER2");
    EXPECT_EQ(m->IFDDependentExist(), nullptr);
    m->IFDDeleteRec(IPNone);
    EXPECT_EQ(IFDStack().NrOfErrorsPending(), 0);
    EXPECT_EQ(m->IFDUsedRecs(), 1);
}

TEST_F(IfdRelations, DeleteCheckNeedsDerivedKeyNumbers) {
    Drv& d = *d_;
    d->IFDSetRelationDriver(m_->h(), 2, DerivedField(), 0, false);
    EXPECT_THROW((*m_)->IFDSetCheckDepExOnDelete(true), EDBError);
    EXPECT_EQ(LastError(), 28751);
    EXPECT_FALSE((*m_)->CheckDepExOnDelete);
}

}  // namespace
