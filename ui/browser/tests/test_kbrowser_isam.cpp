// The page engine and the list over an indexed file set: the nearest-entry search in all three
// directions, the read-lock use of a shared set, and the string-grid display of such a table.
#include "common/brow_fixture.h"

#include "foundation/string_toolkit.h"
#include "platform/vcl/grids.h"
#include "storage/isam/if_driver.h"
#include "storage/project/isam_branch.h"
#include "ui/widgets/qk_mousedbgrid.h"

#include <cstdint>

using namespace browtest;

namespace {

#pragma pack(push, 1)
struct TIsamSatz {
    std::int32_t dele;
    char Call[11];
    std::int32_t Nr;
    char Rest[109];
};
#pragma pack(pop)

std::string CallKey(const void* rec, int) {
    std::string s(static_cast<const TIsamSatz*>(rec)->Call, 10);
    s.resize(strnlen(s.c_str(), 10));
    s.resize(10, ' ');
    return s;
}

class TIsamTabelle : public TdbBase {
public:
    TIsamTabelle(const String& ordner, bool netz) : TdbBase(eTreiberIsam) {
        ToKeys keys;
        keys.add(10, true, u"Call");
        ergebnis = initTreiberIsamMitKey(tr, sizeof(TIsamSatz), sizeof(TIsamSatz), u"BROWISAM", ordner + u"BROWISAM", 1, netz,
                                         &keys, &CallKey);
    }
    ~TIsamTabelle() override { SchliesseIsamTreiber(tr); }
    TdbTreiber* getDB() override { return tr.IsamTreiber ? &tr : nullptr; }
    bool Add(const std::string& call, Integer nr) {
        tr.trClear();
        auto* r = static_cast<TIsamSatz*>(tr.trGetPRec(false));
        std::memset(r, 0, sizeof *r);
        Setze(r->Call, sizeof r->Call, call);
        r->Nr = nr;
        return tr.trAdd(eDBAddStd, sizeof(TIsamSatz));
    }
    std::string Call() { return std::string(static_cast<TIsamSatz*>(tr.trGetPRec(false))->Call); }
    TdbTreiber tr;
    Byte ergebnis = 2;
};

class KBrowserIsam : public BrowTest {
protected:
    std::unique_ptr<TIsamTabelle> isam;
    void Oeffne(bool netz, int n) {
        isam = std::make_unique<TIsamTabelle>(ordner->ordner, netz);
        ASSERT_LT(isam->ergebnis, 2);
        for (int i = 1; i <= n; ++i) ASSERT_TRUE(isam->Add("K" + std::string(i < 10 ? "0" : "") + std::to_string(i), i));
    }
    void TearDown() override {
        form.reset();
        isam.reset();
        String offen;
        IsamDatenbankenStopp(offen);
        BrowTest::TearDown();
    }
    static String Key(const char16_t* s) {
        String k = s;
        k.resize(10, u' ');
        return k;
    }
};

TEST_F(KBrowserIsam, NearestEntryInEveryDirection) {
    Oeffne(false, 30);
    TKBrowser b(isam->getDB(), 1, 250, 1, TKeyStr{}, TKeyStr{}, false);
    EXPECT_FALSE(b.UseReadLock);
    struct Fall {
        const char16_t* key;
        Integer nfsd;
        const char16_t* erwartet;  // none: nothing found
    } faelle[] = {
        {u"K10X", -1, u"K10"}, {u"K10X", 1, u"K11"}, {u"K10X", 0, nullptr}, {u"A", -1, nullptr},
        {u"A", 1, u"K01"},     {u"Z", -1, u"K30"},   {u"Z", 1, nullptr},
    };
    for (const Fall& f : faelle) {
        RowRec r;
        r.IKS = f.key;
        r.Ref = f.nfsd < 0 ? BRRefNachAllen : 0;
        const Integer c = b.BRFindKeyAndRef(nullptr, r, f.nfsd);
        SCOPED_TRACE(StringToUtf8(String(f.key)) + " " + std::to_string(f.nfsd));
        if (!f.erwartet) {
            EXPECT_EQ(c, 1);
            continue;
        }
        ASSERT_EQ(c, 0);
        EXPECT_EQ(r.IKS, Key(f.erwartet));
        ASSERT_EQ(b.BRGetRec(r, false, false), 0);
        EXPECT_EQ(isam->Call(), StringToUtf8(String(f.erwartet)));
    }
    // An entry found with its reference is found exactly again, and the walk goes on from it.
    RowRec r;
    r.IKS = u"K20";
    ASSERT_EQ(b.BRFindKeyAndRef(nullptr, r, 1), 0);
    RowRec genau = r;
    EXPECT_EQ(b.BRFindKeyAndRef(nullptr, genau, 0), 0);
    EXPECT_EQ(genau.Ref, r.Ref);
    ASSERT_EQ(b.BRNextKey(nullptr, r), 0);
    EXPECT_EQ(r.IKS, Key(u"K21"));
    ASSERT_EQ(b.BRPrevKey(nullptr, r), 0);
    ASSERT_EQ(b.BRPrevKey(nullptr, r), 0);
    EXPECT_EQ(r.IKS, Key(u"K19"));
}

// A fetch that does not ask the user puts the driver's retries, answer and wait base back.
TEST_F(KBrowserIsam, QuietFetchPutsTheLockSettingsBack) {
    Oeffne(false, 3);
    IFDriverPtr p = IFDFindDriverByName("BROWISAM");
    ASSERT_TRUE(p && *p);
    IFDriver* d = *p;
    int antworten = 0;
    d->IFDSetLockRetries(9, [&](const IFDDriverName&, IFDUserMsgType) { return ++antworten, false; });
    const int basis = IsamDriverWaitBase;
    TKBrowser b(isam->getDB(), 1, 250, 1, TKeyStr{}, TKeyStr{}, false);
    RowRec r;
    r.IKS = u"K02";
    ASSERT_EQ(b.BRFindKeyAndRef(nullptr, r, 1), 0);
    ASSERT_EQ(b.BRGetRec(r, false, false), 0);
    EXPECT_EQ(isam->Call(), "K02");
    Word n = 0;
    FuncUserYesNo a;
    d->IFDGetLockRetries(n, a);
    EXPECT_EQ(n, 9);
    ASSERT_TRUE(a);
    a(IFDDriverName{}, IULockRec);
    EXPECT_EQ(antworten, 1);
    EXPECT_EQ(IsamDriverWaitBase, basis);
    r.Ref = 999999;  // no such record
    EXPECT_GT(b.BRGetRec(r, false, false), 0);
    d->IFDGetLockRetries(n, a);
    EXPECT_EQ(n, 9);
}

// Walks of a shared set run under its read lock, taken once and counted when nested.
TEST_F(KBrowserIsam, SharedSetWalksUnderTheReadLock) {
    Oeffne(true, 5);
    TKBrowser b(isam->getDB(), 1, 250, 1, TKeyStr{}, TKeyStr{}, false);
    ASSERT_TRUE(b.UseReadLock);
    ASSERT_FALSE(b.BRIsLocked());
    ASSERT_EQ(b.BRBeginReadLock(), 0);
    EXPECT_TRUE(b.BRIsLocked());
    EXPECT_EQ(b.BRBeginReadLock(), 0);  // already held: counted
    EXPECT_EQ(b.NoReadLockCount, 1);
    // A walk past the pause point keeps the lock when it is through.
    b.ReadLockPauseMs = 1;
    RowRec r;
    r.IKS = u"A";
    ASSERT_EQ(b.BRFindKeyAndRef(nullptr, r, 1), 0);
    b.ReadLockOpersCount = 63;
    ASSERT_EQ(b.BRNextKey(nullptr, r), 0);
    EXPECT_EQ(b.ReadLockOpersCount, 0);
    EXPECT_TRUE(b.BRIsLocked());
    EXPECT_EQ(b.BREndReadLock(), 0);
    EXPECT_TRUE(b.BRIsLocked());
    EXPECT_EQ(b.BREndReadLock(), 0);
    EXPECT_FALSE(b.BRIsLocked());
}

// Pages and position estimates over the indexed driver: the engine's approximate positions.
TEST_F(KBrowserIsam, PagesAndEstimates) {
    Oeffne(false, 30);
    TqkBrow* b = Liste();
    b->OnBuildRow = [this](RowRec& rr) { rr.Row = isam->Call(); };
    ASSERT_TRUE(b->InitBrowser(5, isam.get(), 1, nullptr, false, {}, {}, true, form.get(), false, true, true, true));
    TKBrowser& p = *b->PBrowser;
    p.SetNrOfDSRows(5);
    bool changed = false;
    Word moved = 0;
    p.HBuildFirstPage(b, changed);
    ASSERT_TRUE(p.StatusOK);
    EXPECT_EQ(p.BSA[1].Row, "K01");
    EXPECT_EQ(p.BSA[5].Row, "K05");
    p.HBuildNextPage(b, 3, moved, true, 2, changed, 0);
    EXPECT_EQ(moved, 3);
    EXPECT_EQ(p.BSA[1].Row, "K04");
    EXPECT_EQ(p.BSA[p.FCurDSRow].Row, "K06");
    p.HBuildLastPage(b, changed);
    EXPECT_EQ(p.BSA[5].Row, "K30");
    EXPECT_EQ(p.FCurDSRow, 5);
    // A range with no entry.
    p.LowKey_ = oStrings->Str2KeyStr(String(u"X"));
    p.HighKey_ = p.LowKey_;
    EXPECT_EQ(p.BuildFirstPage(b, changed), 1);
    EXPECT_EQ(p.BuildLastPage(b, changed), 1);
    p.LowKey_ = p.HighKey_ = TKeyStr{};

    // The estimates: the ends of the scale are the ends of the index; a position and its key
    // agree roughly.
    Word pos = 99;
    p.HGetApprRelPos(pos, 29, Key(u"K01"), p.BSA[1].Ref);
    p.HBuildFirstPage(b, changed);
    p.HGetApprRelPos(pos, 29, p.BSA[1].IKS, p.BSA[1].Ref);
    EXPECT_TRUE(p.StatusOK);
    EXPECT_EQ(pos, 0);
    p.HBuildLastPage(b, changed);
    p.HGetApprRelPos(pos, 29, p.BSA[5].IKS, p.BSA[5].Ref);
    EXPECT_EQ(pos, 29);
    GenKeyStr key;
    Integer ref = 0;
    p.HGetApprKeyAndRef(b, 0, 29, key, ref);
    EXPECT_EQ(key, Key(u"K01"));
    p.HGetApprKeyAndRef(b, 29, 29, key, ref);
    EXPECT_EQ(key, Key(u"K30"));
    p.HGetApprKeyAndRef(b, 15, 29, key, ref);
    EXPECT_TRUE(p.StatusOK);
    EXPECT_NEAR(StrToIntDef(Trim(key).substr(1), 0), 16, 4);
    EXPECT_FALSE(p.BRIsLocked());
}

// A table of the indexed kind shows the string grid, whatever the layout; its page follows the
// rows the grid shows.
TEST_F(KBrowserIsam, ListShowsTheStringGrid) {
    Oeffne(false, 0);
    TqkBrow* b = Liste();
    b->brLayout = ebrLayoutKurz;
    b->OnSetHeaderFooter = [b] { b->SetHeaderFooter(u"Call      ;Nr  ", u"", {}, {}, u""); };
    ASSERT_TRUE(b->InitBrowser(5, isam.get(), 1, nullptr, false, {}, {}, true, form.get(), false, true, true, true));
    EXPECT_EQ(b->getBrowTyp(), eBrowTypStringgrid);
    EXPECT_TRUE(b->BrowStringGridCtrl->Grid->Visible());
    EXPECT_FALSE(b->BrowDBGridCtrl->Grid->Visible());
    EXPECT_TRUE(b->VertScrollBar->Visible());
    EXPECT_TRUE(b->HorizScrollBar->Visible());
    EXPECT_FALSE(b->iAktueller());  // an empty indexed table has no current record
    EXPECT_EQ(b->BrowStringGridCtrl->Grid->ColCount(), 2);
    EXPECT_EQ(b->BrowStringGridCtrl->Grid->Cells(0, 0), u"Call      ");
    EXPECT_EQ(b->PBrowser->NrOfDSRows(), b->BrowStringGridCtrl->lwFullPage);
    // Escape in the grid arms the close question and reaches the window as its command.
    form->Show();
    b->BrowStringGridCtrl->Grid->SetFocus();
    Pumpe();
    Word letzte = 0;
    b->OnProcessPostCommand = [&] { return letzte = b->GetLastCommand(), true; };
    EXPECT_TRUE(b->iProcessPostCommand(0, VK_ESCAPE, false));
    EXPECT_TRUE(b->CloseFrage);
    EXPECT_EQ(letzte, VK_ESCAPE);
    form->Hide();
    // A smaller grid gives a shorter page at the next header.
    form->SetHeight(form->Height() - 120);
    b->SetHeaderFooter(u"Call      ;Nr  ", u"", {}, {}, u"");
    EXPECT_EQ(b->PBrowser->NrOfDSRows(), b->BrowStringGridCtrl->lwFullPage);
    EXPECT_LT(b->PBrowser->NrOfDSRows(), 250);
}

// The cell editor over the string grid: the owner chooses the first column to edit; switching
// off brings the list back to the table on its first record.
TEST_F(KBrowserIsam, CellEditorStartsInTheFirstColumnTheOwnerAccepts) {
    Oeffne(false, 8);
    kv::detail::SetzeEditorWarnung(false);
    TqkBrow* b = Liste();
    b->OnBrowTextausZelle = [](TObject*, Integer, Integer, const String&) {};
    b->OnSetHeaderFooter = [b] { b->SetHeaderFooter(u"Call      ;Nr  ;Name    ", u"", {}, {}, u""); };
    std::vector<String> gefragt;
    b->OnBrowTextSelectCell = [&](TObject* s, Integer c, Integer r, const String& h) {
        EXPECT_EQ(s, b->BrowStringGridCtrl->Grid);
        EXPECT_EQ(r, 0);
        gefragt.push_back(h);
        return c == 2;
    };
    ASSERT_TRUE(b->InitBrowser(5, isam.get(), 1, nullptr, false, {}, {}, true, form.get(), false, true, true, true));
    b->SetEditorModus(true);
    TStringGrid* g = b->BrowStringGridCtrl->Grid;
    EXPECT_TRUE(b->GetEditorModus());
    EXPECT_EQ(g->Options() & goRowSelect, 0u);
    EXPECT_EQ(g->Col(), 2);
    EXPECT_EQ(gefragt, (std::vector<String>{u"Call", u"Nr", u"Name"}));
    b->SetEditorModus(false);
    EXPECT_FALSE(b->GetEditorModus());
    EXPECT_NE(g->Options() & goRowSelect, 0u);
    EXPECT_EQ(b->brLayout, ebrLayoutLang);
}

}  // namespace
