// Own-station placeholders of format texts and the once-per-run hint about missing own data.
#include "tables/columns/placeholders.h"
#include "tables/tests/common/frische_setups.h"

#include "core/settings/setup_services.h"
#include "core/settings/setups.h"
#include "foundation/message_boxes.h"

#include <gtest/gtest.h>

namespace {

class Projekt : public ISetupProjekt {
public:
    explicit Projekt(String c) : call(std::move(c)) {}
    String abweichendesRufzeichen() const override { return call; }
    Byte aktlbmode() const override { return 0; }
    Integer autore() const override { return 1; }
    String VorgabeEigLoc() const override { return {}; }
    String call;
};

class Placeholders : public ::testing::Test {
protected:
    void SetUp() override {
        SetupsModulStart();
        // The hint is shown once per run, so an earlier test could have used it up. Without this
        // reset the count would depend on the order of the tests.
        kv::detail::PlatzhalterHinweisZuruecksetzen();
        TMessageDialogHooks h;
        // The hook counts the hints and joins both headings with a bar, so that one comparison
        // covers them.
        h.Hinweis = [this](const String& caption, const String& ueber, const String&, bool, bool) {
            ++hinweise;
            letzteCaption = caption + u"|" + ueber;
            return false;
        };
        SetMessageDialogHooks(h);
    }
    void TearDown() override {
        // Both hooks hold references to objects that end with the test, the fixture itself and
        // local variables, so they must be removed before anything calls them again.
        SetMessageDialogHooks({});
        SetupHooks().AktProjekt = nullptr;
        FrischeSetups();
    }
    int hinweise = 0;
    String letzteCaption;
};

TEST_F(Placeholders, OwnStationFields) {
    // Every filled field gets a different value, so a mix-up between two placeholders shows. The
    // street stays empty on purpose.
    auto* e = oSetups->getEigDaten();
    e->Name_ = u"Erika";
    e->VOrt = u"Bonn";
    e->EigLoc = u"JO30";
    e->VExCall4 = u"DL0XX";
    e->VMitglied5 = u"M5";
    e->VStation3 = u"S3";
    e->VQSLManager = u"DJ1QM";
    struct Fall {
        const char16_t* format;
        bool platzhalter;
        const char16_t* ersatz;
    };
    // The text must match exactly: other case, a trailing blank or missing underscores are
    // refused. The street is recognised although its text is empty, so the return value tells
    // whether the placeholder is known, not whether there is data.
    const Fall faelle[] = {
        {u"__EigName__", true, u"Erika"},        {u"__EigOrt__", true, u"Bonn"},
        {u"__EigLocator__", true, u"JO30"},      {u"__EigExCall4__", true, u"DL0XX"},
        {u"__EigMitglied5__", true, u"M5"},      {u"__EigStation3__", true, u"S3"},
        {u"__EigQSLManager__", true, u"DJ1QM"},  {u"__EigStrasse__", true, u""},
        {u"__eigcall__", false, u""},            {u"__EigName__ ", false, u""},
        {u"__Bureau__", false, u""},             {u"__QSLManager__", false, u""},
        {u"EigName", false, u""},                {u"", false, u""},
    };
    for (const auto& f : faelle) {
        // The old content proves that the result is emptied even when the format is not a
        // placeholder.
        String r = u"alt";
        EXPECT_EQ(EigenerPlatzhalterText(f.format, r), f.platzhalter) << String(f.format).size();
        EXPECT_EQ(r, String(f.ersatz));
    }
    EXPECT_EQ(hinweise, 0);
}

TEST_F(Placeholders, OwnCallFollowsTheActiveLogbook) {
    oSetups->GlobCall_ = u"DL1ABC";
    String r;
    EXPECT_TRUE(EigenerPlatzhalterText(u"__EigCALL__", r));
    EXPECT_EQ(r, u"DL1ABC");
    Projekt a(u""), b(u"DL0KV");
    const ISetupProjekt* akt = &a;
    // The hook captures the pointer by reference, so setting akt to another project switches the
    // logbook without a new hook.
    SetupHooks().AktProjekt = [&akt] { return akt; };
    EXPECT_TRUE(EigenerPlatzhalterText(u"__EigCALL__", r));
    // The active logbook has an empty call, so the call from the settings is used. With b the
    // logbook's own DL0KV takes precedence.
    EXPECT_EQ(r, u"DL1ABC");
    akt = &b;
    EXPECT_TRUE(EigenerPlatzhalterText(u"__EigCALL__", r));
    EXPECT_EQ(r, u"DL0KV");
}

TEST_F(Placeholders, MissingOwnNameHintOncePerRun) {
    for (int i = 0; i < 50; ++i) {
        String r = u"x";
        EXPECT_TRUE(EigenerPlatzhalterText(u"__EigName__", r));
        EXPECT_TRUE(r.empty());
    }
    // Fifty calls each succeed with an empty text, but only one of them may show the hint.
    EXPECT_EQ(hinweise, 1);
    EXPECT_EQ(letzteCaption, u"QSL printing|Own data");
}

}  // namespace
