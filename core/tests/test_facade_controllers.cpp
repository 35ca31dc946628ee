// Cached controllers of the facade: the setup-id rule, the preload switch, the export run and the
// image-list cache of the right-hand panels.
#include "test_facade_fakes.h"

#include <stdexcept>

namespace {

// The counters live in the fixture and not in the fakes, so a test can still read them after the
// facade has freed an object. When gebaut equals frei, no fake of that kind is left alive.
struct Zaehler {
    int gebaut = 0, frei = 0, init = 0, execute = 0, preload = 0;
    bool wirft = false;
};

struct FakeEinstellungen : TEinstellungenKVCtrl {
    Zaehler& z;
    explicit FakeEinstellungen(Zaehler& zz) : z(zz) { ++z.gebaut; }
    ~FakeEinstellungen() override { ++z.frei; }
    void InitMitDaten(enumProgEinstellungStart) override { ++z.init; }
    bool Execute() override {
        ++z.execute;
        if (z.wirft) throw std::runtime_error("dialog");
        return true;
    }
};

struct FakeLexikon : TLexikonCtrl {
    Zaehler& z;
    explicit FakeLexikon(Zaehler& zz) : z(zz) { ++z.gebaut; }
    ~FakeLexikon() override { ++z.frei; }
    void InitMitDaten(const String&) override { ++z.init; }
    bool Execute() override {
        ++z.execute;
        if (z.wirft) throw std::runtime_error("lexikon");
        return true;
    }
};

struct FakeExport : TLogExportFkt {
    Zaehler& z;
    // Lets a test look at the facade and the callbacks in the middle of a run. It gets the object
    // itself, eqsl by reference, and its result becomes that of Execute; when empty, the run
    // returns 0.
    std::function<Integer(FakeExport&, Integer, bool&, bool)> lauf;
    explicit FakeExport(Zaehler& zz) : z(zz) { ++z.gebaut; }
    ~FakeExport() override { ++z.frei; }
    void InitMitDaten(TdbProject*) override { ++z.init; }
    Integer Execute(enumExportWas, Integer SortIndex, void*, enumExtern, bool& eqsl, TqkBrow*, bool, TdbQSO*,
                    const AnsiString&, bool keindl) override {
        ++z.execute;
        if (z.wirft) throw std::runtime_error("export");
        return lauf ? lauf(*this, SortIndex, eqsl, keindl) : 0;
    }
};

}  // namespace

class FacadeControllers : public FacadeTest {
protected:
    Zaehler ein, lex, ex;
    std::function<Integer(FakeExport&, Integer, bool&, bool)> exportLauf;
    void SetUp() override {
        // Has to come first, because the base set-up starts the module behind F().
        FacadeTest::SetUp();
        auto& d = F().Dienste();
        d.EinstellungenInitDirekt = [this](enumProgEinstellungStart) { return std::make_unique<FakeEinstellungen>(ein); };
        // Counted apart from the normal factory, so a test can tell an object built ahead from one
        // built for immediate use.
        d.EinstellungenPreload = [this] {
            ++ein.preload;
            return std::make_unique<FakeEinstellungen>(ein);
        };
        d.LexikonInitDirekt = [this](const String&) { return std::make_unique<FakeLexikon>(lex); };
        d.LogExportInitDirekt = [this](TdbProject*) {
            auto e = std::make_unique<FakeExport>(ex);
            // The function is copied when the object is built, so a test must set exportLauf
            // before it starts the export.
            e->lauf = exportLauf;
            return e;
        };
    }
};

TEST_F(FacadeControllers, SetupIdAndPreloadSwitchDecideTheCache) {
    // Preload on: built once, reused, rebuilt after a settings change.
    F().ShowProgrammeinstellungen(eProgEinstStartCAT);
    F().ShowProgrammeinstellungen(eProgEinstStartGPS);
    F().ZeigeGlossan(u"DXCC");
    F().ZeigeGlossan(u"IOTA");
    // Two calls, one build and one init: the first call goes through the factory, which already
    // receives the start data, and the second reuses the object through InitMitDaten.
    EXPECT_EQ(ein.gebaut, 1);
    EXPECT_EQ(ein.init, 1);
    EXPECT_EQ(lex.gebaut, 1);
    EXPECT_EQ(lex.init, 1);
    EXPECT_EQ(F().EinstellungenKVCtrl->setupid, oSetups->getSetupAllg()->setupid);

    // A raised setupid makes the cached objects stale. The next use frees the old settings
    // controller and builds another, hence two built and one freed.
    oSetups->IncSetupID();
    F().ShowProgrammeinstellungen(eProgEinstStartNone);
    F().ZeigeGlossan(u"DXCC");
    EXPECT_EQ(ein.gebaut, 2);
    EXPECT_EQ(ein.frei, 1);
    EXPECT_EQ(lex.gebaut, 2);
    EXPECT_EQ(F().LexikonCtrl->setupid, oSetups->getSetupAllg()->setupid);

    // A controller that reports its preload invalid is rebuilt.
    F().EinstellungenKVCtrl->PreloadUngueltig = true;
    F().ShowProgrammeinstellungen(eProgEinstStartNone);
    EXPECT_EQ(ein.gebaut, 3);

    // Preload off: freed right after each use.
    schema = eFarbschemaKV2;
    F().ShowProgrammeinstellungen(eProgEinstStartNone);
    F().ZeigeGlossan(u"x");
    EXPECT_EQ(F().EinstellungenKVCtrl, nullptr);
    EXPECT_EQ(F().LexikonCtrl, nullptr);
    // Equal counts also cover the object that was still cached when the scheme changed, not just
    // the ones built since.
    EXPECT_EQ(ein.gebaut, ein.frei);
    EXPECT_EQ(lex.gebaut, lex.frei);
}

TEST_F(FacadeControllers, FailingDialogsAreSwallowedAndCleanedUp) {
    ein.wirft = lex.wirft = true;
    // With preload off the object has to go right after use, so one freed object shows that the
    // exception does not skip the cleanup.
    schema = eFarbschemaKV2;
    EXPECT_NO_THROW(F().ShowProgrammeinstellungen(eProgEinstStartNone));
    EXPECT_NO_THROW(F().ZeigeGlossan(u"x"));
    EXPECT_EQ(ein.frei, 1);
    EXPECT_EQ(lex.frei, 1);
}

TEST_F(FacadeControllers, SettingsDialogAftermath) {
    FakeHauptWin& w = MitHauptWin();
    // The dialog changes the background and the screen size: start page rebuilt, size applied.
    w.SetColor(0x01020304);
    w.felder.startseiteda = true;
    auto& d = F().Dienste();
    d.EinstellungenInitDirekt = [this](enumProgEinstellungStart) {
        // The override below replaces the counting Execute, so ein.execute stays at 0 in this
        // test; building and freeing are still counted by the base.
        struct Aendernd : FakeEinstellungen {
            using FakeEinstellungen::FakeEinstellungen;
            bool Execute() override {
                ToSetupLayout l = *oSetups->getLayout();
                l.MaxBildgroesse = 4;
                oSetups->setLayout(l);
                return true;
            }
        };
        return std::make_unique<Aendernd>(ein);
    };
    F().ShowProgrammeinstellungen(eProgEinstStartNone);
    // FormShow logs the flag as it stands at the call. This entry therefore proves that
    // startseiteda, set to true above, was cleared before FormShow ran.
    EXPECT_NE(std::find(w.p.begin(), w.p.end(), "FormShow startseiteda=0"), w.p.end());
    EXPECT_NE(std::find(w.p.begin(), w.p.end(), "AnpassungNachZoom"), w.p.end());
    EXPECT_EQ(oSetups->getLayout()->MaxBildgroesse, 4);
    EXPECT_TRUE(w.timerPreload->Enabled());  // preload on in this scheme
}

TEST_F(FacadeControllers, PreloadBuildsOnlyWhenNoControllerIsCached) {
    EXPECT_TRUE(F().LadeVorProgrammeinstellungen());
    // The result tells whether something was built. A valid cached object makes the call do
    // nothing, until IncSetupID further down outdates it.
    EXPECT_FALSE(F().LadeVorProgrammeinstellungen());
    EXPECT_EQ(ein.preload, 1);
    EXPECT_EQ(ein.execute, 0);
    oSetups->IncSetupID();
    EXPECT_TRUE(F().LadeVorProgrammeinstellungen());
    EXPECT_EQ(ein.preload, 2);

    // A zoom change raises the generation and drops every cached controller.
    F().ZeigeGlossan(u"x");
    const Integer vorher = oSetups->getSetupAllg()->setupid;
    F().AnpassungNachZoomVorab();
    EXPECT_EQ(oSetups->getSetupAllg()->setupid, vorher + 1);
    // Both caches were filled before, by the preload and by ZeigeGlossan, so null here shows that
    // they were really dropped.
    EXPECT_EQ(F().EinstellungenKVCtrl, nullptr);
    EXPECT_EQ(F().LexikonCtrl, nullptr);
}

TEST_F(FacadeControllers, ExportRunSetsItsFlagsAndFreesTheObject) {
    // Each variable starts with the opposite of the expected value, so the checks also fail when
    // the run never reaches the function below.
    bool inExportWaehrend = false, abbruchWaehrend = true, fortschrittGesetzt = false;
    exportLauf = [&](FakeExport& e, Integer, bool& eqsl, bool keindl) {
        inExportWaehrend = F().InExport;
        abbruchWaehrend = F().Exportabbruchangefordert;
        bool abbruch = false;
        // The callback handed to ShowLogExport must be reachable through the object. It sets
        // abbruch by reference, which is how a cancel wish travels back into the run.
        if (e.onFortschritt) e.onFortschritt(eExportFProgress, 1, 2, u"1", abbruch);
        fortschrittGesetzt = abbruch;
        EXPECT_FALSE(keindl);
        eqsl = true;
        return 5;
    };
    // A cancel request left over from before must not stop a new run: it is set here and has to be
    // cleared by the time Execute is entered.
    F().Exportabbruchangefordert = true;
    bool eqsl = false;
    F().ShowLogExport(nullptr, {}, 2, {}, eqsl, nullptr, false, nullptr, [](enumExportFortschritt, Integer, Integer, const String&, bool& abbruch) { abbruch = true; }, "");
    EXPECT_TRUE(inExportWaehrend);
    EXPECT_FALSE(abbruchWaehrend);
    EXPECT_TRUE(fortschrittGesetzt);
    EXPECT_TRUE(eqsl);
    EXPECT_FALSE(F().InExport);
    EXPECT_EQ(F().LogExportFkt, nullptr);
    EXPECT_EQ(ex.frei, ex.gebaut);

    // Execute now throws before it calls the function, so only the cleanup is tested: InExport
    // must be reset and the object freed on this path too.
    ex.wirft = true;
    EXPECT_NO_THROW(F().ShowLogExport(nullptr, {}, 2, {}, eqsl, nullptr, false, nullptr, nullptr, ""));
    EXPECT_FALSE(F().InExport);
    EXPECT_EQ(ex.frei, ex.gebaut);
}

TEST_F(FacadeControllers, BackgroundExportUsesItsOwnObject) {
    Integer sortIndex = -1;
    bool keindl = false;
    exportLauf = [&](FakeExport&, Integer s, bool&, bool k) {
        sortIndex = s;
        keindl = k;
        return 12;
    };
    bool eqsl = false;
    EXPECT_EQ(F().StartLogExportExtern(nullptr, {}, {}, eqsl, false, nullptr, nullptr, true), 12);
    // None of the arguments passed is a 6; the facade supplies this sort index itself.
    EXPECT_EQ(sortIndex, 6);
    EXPECT_TRUE(keindl);
    EXPECT_FALSE(F().InExport);
    EXPECT_EQ(ex.frei, 1);
    ex.wirft = true;
    // An exception becomes the result 0, and the object is freed all the same, as the second of
    // two.
    EXPECT_EQ(F().StartLogExportExtern(nullptr, {}, {}, eqsl, false, nullptr, nullptr, false), 0);
    EXPECT_EQ(ex.frei, 2);
}

namespace {
// Stands in for the resource form with invented list pointers that are only compared and used as
// map keys, never dereferenced. The height of a list is whatever hoehe holds for its pointer.
struct FakeBilder : IBildressourcen {
    std::map<Integer, TVirtualImageList*> cache;
    std::map<TVirtualImageList*, Integer> hoehe;
    std::vector<Integer> angefragt;
    int neu = 0;
    TVirtualImageList*& virtualimagelistrechts(Integer px) override {
        angefragt.push_back(px);
        // Returns the cache slot by reference, so the caller can store a new list in it. A size
        // asked for the first time starts as null, since the map value-initialises new entries.
        return cache[px];
    }
    Integer Hoehe(TVirtualImageList* l) override { return hoehe[l]; }
    TVirtualImageList* NeueImageListRechts(Integer px) override {
        // The counter keeps the addresses distinct: the first list gets 0x1010, the second 0x1020.
        auto* l = reinterpret_cast<TVirtualImageList*>(static_cast<std::uintptr_t>(0x1000 + 16 * ++neu));
        hoehe[l] = px;
        return l;
    }
    void FreeImageList(TVirtualImageList* l) override { hoehe.erase(l); }
    void imagelistbrowser_GetBitmap(Integer, TBitmap*) override {}
    TImageCollection* ImageCollectionRechts() override { return nullptr; }
    TImageCollection* ImageCollectionKarte() override { return nullptr; }
};
}  // namespace

TEST_F(FacadeControllers, ImageListsPerPixelSizeAreClampedTo1To240) {
    TForm form(nullptr);
    EXPECT_EQ(F().GetImageListRechts(&form, 20, eFontFaktorWidth), nullptr);  // no resource form

    FakeBilder b;
    double faktor = 1.0;
    F().Dienste().Bildressourcen = [&] { return &b; };
    F().Dienste().MultFontFaktor = [&](TCustomForm*, Integer w, Byte) { return w * faktor; };
    struct Fall {
        Integer wert;
        double faktor;
        Integer pixels;
    };
    // The scaled size is cut to a whole number and then limited: 20 * 1.26 = 25.2 gives 25, 300 is
    // lowered to 240, and 0, -5 and 1 * 0.2 = 0.2 are raised to 1.
    for (const Fall& c : {Fall{20, 1.0, 20}, Fall{300, 1.0, 240}, Fall{20, 1.26, 25}, Fall{0, 1.0, 1},
                          Fall{-5, 1.0, 1}, Fall{1, 0.2, 1}}) {
        b.angefragt.clear();
        faktor = c.faktor;
        TVirtualImageList* l = F().GetImageListRechts(&form, c.wert, eFontFaktorWidth);
        // Exactly one request per call means that the slot is looked up with the limited size
        // straight away, not with the raw one first.
        ASSERT_EQ(b.angefragt.size(), 1u) << c.wert;
        EXPECT_EQ(b.angefragt[0], c.pixels) << c.wert;
        EXPECT_EQ(b.hoehe[l], c.pixels);
    }
    // Shared per size; an entry of the wrong height is replaced.
    faktor = 1.0;
    TVirtualImageList* a = F().GetImageListRechts(&form, 20, eFontFaktorWidth);
    EXPECT_EQ(F().GetImageListRechts(&form, 20, eFontFaktorWidth), a);
    // Falsifies the height, so the slot for 20 pixels holds a list that claims 19 and has to be
    // replaced at the next call.
    b.hoehe[a] = 19;
    TVirtualImageList* c = F().GetImageListRechts(&form, 20, eFontFaktorWidth);
    EXPECT_NE(c, a);
    EXPECT_EQ(b.hoehe[c], 20);
}
