// Relations between indexed file drivers: set-up checks, master checks before add, dependents
// before delete, the automatic reading of master records, secondary links and the listing and
// option operations.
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
    // The dependent's id field refers to a second master record (key 2 begins with its link string).
    Integer& SecondField() { return reinterpret_cast<Rec*>((*d_)->WorkBuffer)->id; }
    void PutD(const std::string& name, Integer master, Integer second) {
        Drv& d = *d_;
        d->IFDClearWorkBuffer();
        std::strncpy(d.work().name, name.c_str(), sizeof d.work().name);
        d.work().value = master;
        d.work().id = second;
        d->IFDAddRec();
    }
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
    // without automatic links the cycle is allowed, and walking it ends
    m->IFDSetRelationDriver(d.h(), 2, masterField, 0, false);
    EXPECT_TRUE(m->IFDIsRelated(m.h()));
    Drv& x = Make("X", "x");
    EXPECT_FALSE(m->IFDIsRelated(x.h()));
    EXPECT_EQ(x->IFDCutAutoRelation(m.h()), nullptr);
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

IFDKeyStr Z(Integer v) { return kv::detail::ZahlZuKeyStr(v); }

TEST_F(IfdRelations, SecondaryLinkIsReadIntoItsOwnBuffer) {
    Drv& m = *m_;
    Drv& d = *d_;
    d->IFDSetRelationDriver(m.h(), 2, DerivedField(), 1, true);
    d->IFDSetSecondaryRelation(m.h(), SecondField(), 2);
    std::vector<Byte> sec(sizeof(Rec));
    m->IFDSetSecondaryLinkBuffer(sec.data());
    EXPECT_EQ(m->IFDGetSecondaryLinkBuffer(), sec.data());
    PutD("C12", 1, 2);
    PutD("C19", 1, 9);
    d->IFDFindRec(1, Z(1) + "C12");
    EXPECT_EQ(m->IFDGetLastLinkOp(), LinkOk);
    EXPECT_STREQ(m.work().name, "MASTER1");
    EXPECT_STREQ(reinterpret_cast<Rec*>(sec.data())->name, "MASTER2");
    EXPECT_EQ(m->IFDGetSecondaryLinkLen(), sizeof(Rec));
    EXPECT_TRUE(d->IFDCheckLinkOk(m.h(), false));
    EXPECT_TRUE(d->IFDCheckLinkOk(m.h(), true));
    // The secondary read leaves the master's current record alone: a change goes to MASTER1.
    EXPECT_EQ(m->WorkRefNr, m->SaveRefNr);
    m.work().value = 77;
    m->IFDChangeRec();
    m->IFDFindRec(1, "MASTER2");
    EXPECT_STREQ(m.work().name, "MASTER2");
    EXPECT_EQ(m.work().value, 0);
    m->IFDFindRec(1, "MASTER1");
    EXPECT_EQ(m.work().value, 77);
    // a missing second master is a result of the link, no error of the read
    d->IFDFindRec(1, Z(1) + "C19");
    EXPECT_EQ(MaxErrorClass, 0);
    EXPECT_EQ(m->IFDGetLastLinkOp(), LinkSecondaryFailed);
    EXPECT_STREQ(m.work().name, "MASTER1");
    EXPECT_FALSE(d->IFDCheckLinkOk(m.h(), true));
    m->IFDResetSecondaryLinkBuffer();
    EXPECT_EQ(m->IFDGetSecondaryLinkBuffer(), m->TempBuffer);
}

TEST_F(IfdRelations, SecondaryLinkOfAMasterInMemoryMode) {
    Drv& m = *m_;
    Drv& d = *d_;
    d->IFDSetRelationDriver(m.h(), 2, DerivedField(), 1, true);
    d->IFDSetSecondaryRelation(m.h(), SecondField(), 2);
    PutD("C12", 1, 2);
    m->WechselZuMem();  // reads of the master go straight into its work buffer
    d->IFDFindRec(1, Z(1) + "C12");
    EXPECT_EQ(m->IFDGetLastLinkOp(), LinkOk);
    EXPECT_STREQ(m.work().name, "MASTER1");
    EXPECT_STREQ(m.save().name, "MASTER1");
    EXPECT_STREQ(reinterpret_cast<Rec*>(m->TempBuffer)->name, "MASTER2");
    m->IFDDeleteRec(IPNone);  // the current record is intact: MASTER1 goes
    EXPECT_EQ(IFDStack().NrOfErrorsPending(), 0);
    m->IFDFindRec(1, "MASTER2");
    EXPECT_STREQ(m.work().name, "MASTER2");
    EXPECT_TRUE(m->WechselZuFile(false, false));
}

TEST_F(IfdRelations, ReadingOneMasterRecord) {
    Drv& m = *m_;
    Drv& d = *d_;
    d->IFDSetRelationDriver(m.h(), 2, DerivedField(), 1, false);
    EXPECT_THROW(d->IFDGetRelationTo(m.h(), false), EDBError);
    EXPECT_EQ(LastError(), 28715);  // no current record
    PutD("C12", 1, 2);
    EXPECT_THROW(d->IFDGetRelationTo(m.h(), true), EDBError);
    EXPECT_EQ(LastError(), 28762);
    d->IFDSetSecondaryRelation(m.h(), SecondField(), 2);
    d->IFDGetRelationTo(m.h(), false);
    EXPECT_STREQ(m.work().name, "MASTER1");
    d->IFDGetRelationTo(m.h(), true);
    EXPECT_STREQ(reinterpret_cast<Rec*>(m->TempBuffer)->name, "MASTER2");
    EXPECT_STREQ(m.work().name, "MASTER1");
    EXPECT_EQ(m->IFDGetActiveKeyNr(), 0);
    Integer ref = 0;
    m->IFDFindKey(1, ref, "MASTER1");
    EXPECT_EQ(m->WorkRefNr, ref);
    // not a master of this driver
    d->IFDGetRelationTo(d.h(), false);
    EXPECT_EQ(LastError(), 12338);
}

TEST_F(IfdRelations, SecondaryLinkInChecks) {
    Drv& m = *m_;
    Drv& d = *d_;
    d->IFDSetRelationDriver(m.h(), 2, DerivedField(), 1, false);
    d->IFDSetSecondaryRelation(m.h(), SecondField(), 2);
    d->IFDSetCheckRelations(true);
    PutD("BAD", 1, 9);
    EXPECT_EQ(LastError(), 12372);
    EXPECT_EQ(d->IFDUsedRecs(), 0);
    PutD("C10", 1, 0);  // no second reference: not checked
    PutD("C12", 1, 2);
    EXPECT_EQ(IFDStack().NrOfErrorsPending(), 0);
    EXPECT_EQ(d->IFDUsedRecs(), 2);
    // MASTER2 is referred to only through the secondary link
    m->IFDSetCheckDepExOnDelete(true);
    m->IFDFindRec(1, "MASTER2");
    EXPECT_EQ(m->IFDDependentExist(), d.h());
    m->IFDDeleteRec(IPNone);
    EXPECT_EQ(LastError(), 12353);
    EXPECT_EQ(m->IFDUsedRecs(), 2);
    d->IFDSetSecondaryRelation(m.h(), SecondField(), 0);
    EXPECT_THROW(m->IFDDependentExist(), EDBError);
    EXPECT_EQ(LastError(), 28732);
}

TEST_F(IfdRelations, ListingAndOptions) {
    Drv& m = *m_;
    Drv& d = *d_;
    d->IFDDefineKey(2, 5, false);  // D's id key becomes the automatic key of a master
    Drv& e = Make("E", "e");
    Integer& eValue = e.work().value;
    Integer& eId = e.work().id;
    d->IFDSetRelationDriver(m.h(), 2, DerivedField(), 1, true);
    e->IFDSetRelationDriver(d.h(), 2, eValue, 0, true);
    EXPECT_TRUE(e->IFDIsRelated(m.h()));  // through D
    EXPECT_TRUE(e->IFDIsRelated(d.h()));
    EXPECT_FALSE(m->IFDIsRelated(e.h()));
    EXPECT_TRUE(m->IFDIsRootDriver());
    EXPECT_TRUE(d->IFDIsRootDriver());
    EXPECT_FALSE(e->IFDIsRootDriver());
    // E -> M besides E -> D -> M reaches M twice: only without automatic link
    EXPECT_THROW(e->IFDSetRelationDriver(m.h(), 2, eId, 2, true), EDBError);
    EXPECT_EQ(LastError(), 28720);
    e->IFDSetRelationDriver(m.h(), 2, eId, 2, false);
    EXPECT_THROW(e->IFDSetRelationDriverLinkOption(m.h(), true), EDBError);
    EXPECT_EQ(LastError(), 28720);
    EXPECT_FALSE(e->IFDGetRelationDriverLinkOption(m.h()));
    EXPECT_TRUE(e->IFDGetRelationDriverLinkOption(d.h()));

    EXPECT_EQ(e->IFDGetNextRelationDriver(nullptr), d.h());
    EXPECT_EQ(e->IFDGetNextRelationDriver(d.h()), m.h());
    EXPECT_EQ(e->IFDGetNextRelationDriver(m.h()), nullptr);
    EXPECT_EQ(m->IFDGetNextDependentDriver(nullptr), d.h());
    EXPECT_EQ(m->IFDGetNextDependentDriver(d.h()), e.h());
    EXPECT_EQ(m->IFDGetNextDependentDriver(e.h()), nullptr);
    EXPECT_EQ(d->IFDGetNextDependentDriver(nullptr), e.h());

    EXPECT_EQ(e->IFDGetRelationKeyNr(m.h()), 2);
    EXPECT_EQ(e->IFDGetDerivedKeyNr(m.h()), 2);
    EXPECT_EQ(e->IFDGetDerivedKeyNr(d.h()), 0);
    EXPECT_EQ(d->IFDGetRelationKeyNr(e.h()), 0);  // E is no master of D
    EXPECT_EQ(LastError(), 12338);
    EXPECT_EQ(e->IFDGetLinkOptionByte(m.h()), 0);
    e->IFDSetLinkOptionByte(m.h(), 7);
    EXPECT_EQ(e->IFDGetLinkOptionByte(m.h()), 7);
    RelationDescRec rec;
    e->IFDGetRelationDescrRec(m.h(), rec);
    EXPECT_EQ(rec.LinkOptionByte, 7);
    EXPECT_EQ(rec.DerivedKey, &eId);

    // the automatic link D -> M is found from E along D and switched off
    EXPECT_EQ(e->IFDCutAutoRelation(m.h()), d.h());
    EXPECT_FALSE(d->IFDGetRelationDriverLinkOption(m.h()));
    EXPECT_EQ(e->IFDCutAutoRelation(m.h()), nullptr);
    e->IFDSetRelationDriverLinkOption(m.h(), true);
    EXPECT_EQ(IFDStack().NrOfErrorsPending(), 0);
    EXPECT_TRUE(e->IFDGetRelationDriverLinkOption(m.h()));

    // the prefix of the dependents of the master's current record
    Put(d, "C1", 1);
    m->IFDFindRec(1, "MASTER1");
    IFDKeyStr prefix;
    Word keyNr = 0;
    d->IFDGetDerivedKeyAndNr(m.h(), prefix, keyNr);
    EXPECT_EQ(prefix, Z(1));
    EXPECT_EQ(keyNr, 1);
    EXPECT_TRUE(d->IFDSubKeyExists(keyNr, prefix));
    EXPECT_THROW(e->IFDGetDerivedKeyAndNr(d.h(), prefix, keyNr), EDBError);
    EXPECT_EQ(LastError(), 28751);  // the second entry names the master
}

}  // namespace
