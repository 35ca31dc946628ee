// The small entry window of the entry module: a kept window is rebuilt exactly when it is stale,
// and a QSO that is not found opens nothing.
#include "test_call_fixture.h"

#include "core/settings/setups.h"
#include "entry/window/modul_le.h"
#include "tables/projects/project_list.h"

namespace {

TEST_F(CallTest, AKeptSmallWindowIsRebuiltExactlyWhenStale) {
    TKVModulLEFkt& m = KVModulLEFkt();
    // The result is not checked, because it depends on what was loaded before. From here on true
    // means rebuilt and false means that the kept window still fits.
    m.LadeVorKlein(nullptr, eShowZuvuzev, logbuch);
    EXPECT_FALSE(m.LadeVorKlein(nullptr, eShowZuvuzev, logbuch));
    EXPECT_TRUE(m.LadeVorKlein(nullptr, eShowEingang, logbuch));  // another list
    EXPECT_FALSE(m.LadeVorKlein(nullptr, eShowEingang, logbuch));
    m.SetPreloadUngueltig();
    EXPECT_TRUE(m.LadeVorKlein(nullptr, eShowEingang, logbuch));
    // Changed settings make the window stale once: the first call rebuilds it, the second finds it
    // up to date.
    Setups().IncSetupID();
    EXPECT_TRUE(m.LadeVorKlein(nullptr, eShowEingang, logbuch));
    EXPECT_FALSE(m.LadeVorKlein(nullptr, eShowEingang, logbuch));
    // Another logbook.
    TdbProject zweites(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    zweites.Clear();
    zweites.neuRecProject() = logbuch->neuRecProject();
    zweites.neuRecProject().autore = 0;
    zweites.setName(u"Zweites Log");
    ASSERT_TRUE(zweites.Add(u"test"));
    EXPECT_TRUE(m.LadeVorKlein(nullptr, eShowEingang, &zweites));
    EXPECT_FALSE(m.LadeVorKlein(nullptr, eShowEingang, &zweites));
    // Going back to the first logbook rebuilds again, so one window is kept in all, not one per
    // logbook.
    EXPECT_TRUE(m.LadeVorKlein(nullptr, eShowEingang, logbuch));
    m.EntfernePreloads();  // as the main window does before the logbook closes
    EXPECT_EQ(m.LogeingabeForm, nullptr);
}

TEST_F(CallTest, ASmallWindowForAMissingQSOShowsAnErrorAndOpensNothing) {
    std::vector<std::string> fehler;
    TMessageDialogHooks h = MessageDialogHooks();
    h.Fehler = [&](const String& f) { fehler.push_back(StringToUtf8(f)); };
    bool gezeigt = false;
    // Notes an attempt to show the window and returns at once, so the test cannot hang in a modal
    // dialog.
    h.ShowTransparentModal = [&](TCustomForm*) {
        gezeigt = true;
        return Integer(mrCancel);
    };
    SetMessageDialogHooks(h);
    // Neither the number -1 nor the key leads to a QSO. The call must fail before a window is
    // created, so the global pointer stays null as well.
    EXPECT_FALSE(KVModulLEFkt().ZeigeKlein(nullptr, -1, u"kein solcher Schluessel", eShowZuvuzev, logbuch, false));
    EXPECT_FALSE(gezeigt);
    EXPECT_EQ(fehler.size(), 1u);
    EXPECT_EQ(LogEingabeAMKlein, nullptr);
}

}  // namespace

namespace {

TEST_F(CallTest, TheBackgroundPresetsAreStoredInTheActiveLogbook) {
    // The colour is read back through the active project, not from a window, which shows that the
    // preset reaches the logbook's own settings.
    KVModulLEFkt().SchalteFarbeBlau();
    EXPECT_EQ(Projecte().getAktProject()->getLogVorgabe_().LogEingColor, 0x02F7D2C0);
    KVModulLEFkt().SchalteFarbeWeiss();
    EXPECT_EQ(Projecte().getAktProject()->getLogVorgabe_().LogEingColor, 0x00FFFFFF);
}

}  // namespace
