// Shared set-up of the record list tests: the offscreen application with settings, facade, widget
// library and layout engine started; a QSO-like table in an SQLite file of a temporary folder
// (keys: 1 call and date, 2 number, 3 name); questions answered by the test and written down.
#pragma once

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "foundation/message_boxes.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/tests/common/temp_folder.h"
#include "platform/vcl/forms.h"
#include "storage/dat_base.h"
#include "storage/db_base.h"
#include "storage/db_treiber.h"
#include "storage/sqlite/sqlite_driver.h"
#include "tables/tests/common/tabellen_ordner.h"
#include "ui/browser/qkbrow.h"
#include "ui/layout/layout_modul.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_nachbarn.h"
#include "ui/widgets/ui_modul.h"
#include "ui/widgets/winskal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace browtest {

#pragma pack(push, 1)
// Packed, so Nr follows Datum directly at offset 25 and sizeof is the plain sum of the fields;
// Open passes that size to the driver as the record size.
struct TQsoSatz {
    char Call[16];
    char Datum[9];
    Integer Nr;
    char Name[31];
};
#pragma pack(pop)

// Clears all n bytes before copying, so the text always ends in a zero and no old bytes stay
// behind it. Longer text is cut: a call of 20 characters keeps 15 in the 16 byte field. n must be
// at least 1.
inline void Setze(char* ziel, size_t n, const std::string& s) {
    std::memset(ziel, 0, n);
    std::memcpy(ziel, s.data(), std::min(n - 1, s.size()));
}
// strnlen stops at n, so a field filled to its last byte without a zero is not read past its end.
inline String Text(const char* s, size_t n) { return AnsiToString(std::string(s, strnlen(s, n))); }

// Called in both directions: with InBuffer false the record goes into the fields, otherwise the
// fields go into the record. The names here must match the column list in TQsoLayout::Open.
inline void Zuordnen(void*& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver&) {
    auto* r = static_cast<TQsoSatz*>(buf);
    if (!InBuffer) {
        F.SetWert(String(u"Call"), Text(r->Call, sizeof r->Call));
        F.SetWert(String(u"Datum"), Text(r->Datum, sizeof r->Datum));
        F.SetWert(String(u"Nr"), IntToStr(r->Nr));
        F.SetWert(String(u"Name"), Text(r->Name, sizeof r->Name));
    } else {
        Setze(r->Call, sizeof r->Call, StringToAnsi(F.getWert(String(u"Call"))));
        Setze(r->Datum, sizeof r->Datum, StringToAnsi(F.getWert(String(u"Datum"))));
        // Empty or non-numeric text becomes 0.
        r->Nr = StrToIntDef(F.getWert(String(u"Nr")), 0);
        Setze(r->Name, sizeof r->Name, StringToAnsi(F.getWert(String(u"Name"))));
    }
}

class TQsoLayout : public ToDatBase {
public:
    // The order of the add calls gives the key numbers the tests use, so a new key belongs at the
    // end. Callers take a result below 2 as success.
    Byte Open(TdbTreiber*& TrLocal, const String& ordner, const String& tabelle) {
        ToKeys keys;
        keys.add(30, true, u"Call,Datum");
        keys.add(10, true, u"Nr");
        keys.add(30, true, u"Name");
        TdbTreiber* shared = nullptr;
        const std::vector<String> spalten = {u"Call:string", u"Datum:string[8]", u"Nr:longint:KEY", u"Name:string", u"Rec:BLOB:"};
        Byte r = initTreiber(eTreiberSQLite, shared, sizeof(TQsoSatz), sizeof(TQsoSatz), tabelle, ordner + tabelle, 3, nullptr,
                             false, eTreiberTabUserZuvuzev, eTreiberKonvertNo, spalten, &Zuordnen, TrLocal, nullptr, &keys, nullptr);
        delete shared;
        return r;
    }
};

class TQsoTabelle : public TdbBase {
public:
    TQsoTabelle(const String& ordner, const String& tabelle = u"QSOLISTE") : TdbBase(eTreiberSQLite) {
        ergebnis = layout.Open(TreiberLocal, ordner, tabelle);
    }
    // The body runs before the member layout is destroyed, so layout can still close the driver it
    // opened.
    ~TQsoTabelle() override {
        TdbTreiber* shared = nullptr;
        layout.SchliesseTreiber(eTreiberSQLite, shared, false, TreiberLocal);
    }
    TdbTreiber* getDB() override { return TreiberLocal && TreiberLocal->SqLiteTreiber ? TreiberLocal : nullptr; }
    // Without a current record rec keeps its previous contents.
    void reload_(bool, bool, bool) override {
        if (auto* p = getPRec(false)) std::memcpy(&rec, p, sizeof rec);
    }
    TSqLiteDriver& D() { return *TreiberLocal->SqLiteTreiber; }
    // Builds the record in the driver's own WorkBuffer, so the table must have opened
    // successfully. Clearing it first keeps bytes of the previous record out of the new one.
    bool Add(const std::string& call, const std::string& datum, Integer nr, const std::string& name) {
        auto& r = *static_cast<TQsoSatz*>(D().WorkBuffer);
        std::memset(&r, 0, sizeof r);
        Setze(r.Call, sizeof r.Call, call);
        Setze(r.Datum, sizeof r.Datum, datum);
        r.Nr = nr;
        Setze(r.Name, sizeof r.Name, name);
        return AddPrim(eDBAddFastChecked, 0);
    }
    // n QSOs: calls DL<i>ABC, dates of 2024, numbers i * 10, names of a small list.
    void Fuelle(int n) {
        static const char* namen[] = {"Anna", "Bernd", "Claire", "Dieter", "Eva", "Frank", "Gerd", "Hanna"};
        D().StartCache(false, true);
        for (int i = 1; i <= n; ++i) {
            char datum[16];
            // The day stays within 1..28 and is thus valid in every month: i = 27 gives 20240128,
            // i = 28 gives 20240201, i = 40 gives 20240213.
            std::snprintf(datum, sizeof datum, "2024%02d%02d", 1 + (i / 28) % 12, 1 + i % 28);
            Add("DL" + std::to_string(i) + "ABC", datum, i * 10, namen[i % 8]);
        }
        D().EndCache();
    }
    String AktCall() { return Text(static_cast<TQsoSatz*>(getPRec(true))->Call, 16); }

    TQsoLayout layout;
    // Starts as a failure, since only values below 2 count as opened.
    Byte ergebnis = 2;
    TQsoSatz rec{};
};

struct Frage {
    String caption, ueberschrift, frage;
    bool vorgabe;
};

class BrowTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application->Initialize();
        SetupsModulStart();
        ProgrammFktModulStart();
        UiModulStart();
        LayoutModulStart();
        Pumpe();
        TMessageDialogHooks h;
        // The hook holds this, so TearDown must remove it before the fixture goes. antwortJa is
        // read at each question, so a test can change its answer midway.
        h.JaNeinFrage = [this](const String& c, const String& u, const String& f, bool v, bool) {
            fragen.push_back({c, u, f, v});
            return antwortJa ? 6 : 7;
        };
        SetMessageDialogHooks(h);
        ordner = std::make_unique<TTabellenOrdner>("kvbrow");
        // The registry (stored list states) lives in the test's folder.
        konfig = std::make_unique<kvtest::ScopedEnv>("XDG_CONFIG_HOME", ordner->dir.string());
    }
    // The form goes first: its list is bound to the table and writes its state on the way out,
    // which needs the redirected configuration folder. The table then closes before its folder
    // does.
    void TearDown() override {
        form.reset();
        tabelle.reset();
        ordner->Schliesse();
        konfig.reset();
        SetMessageDialogHooks({});
        // Runs calls still queued while the modules they may use are up.
        Pumpe();
        LayoutModulEnde();
        UiModulEnde();
        ProgrammFktModulEnde();
        SetupsModulEnde();
        // These are process-wide, so values set by one test would otherwise reach the next.
        QkFormDienste() = TqkFormDienste{};
        kv::detail::WinskalSystem() = kv::detail::TWinskalSystem{};
        if (Screen) Screen->SetMonitorList({});
    }
    static void Pumpe() {
        while (CheckSynchronize(0)) {
        }
        Application->ProcessMessages();
    }
    // With n = 0 the table is open but empty. The fixture keeps ownership, so the reference ends
    // with TearDown.
    TQsoTabelle& Tabelle(int n) {
        tabelle = std::make_unique<TQsoTabelle>(ordner->ordner);
        EXPECT_LT(tabelle->ergebnis, 2);
        tabelle->Fuelle(n);
        return *tabelle;
    }
    // A form with a list on it (not initialised).
    TqkBrow* Liste(Integer breite = 640, Integer hoehe = 420) {
        form = std::make_unique<TqkForm>(nullptr);
        form->SetName(u"BrowForm");
        form->SetBounds(40, 40, breite, hoehe);
        // The form owns the list and deletes it; tests must not. Through alClient the list follows
        // the form's size.
        auto* b = new TqkBrow(form.get());
        b->SetName(u"Brow");
        b->SetAlign(alClient);
        return b;
    }
    // The list bound to the table with key 1 and no key range.
    bool Init(TqkBrow* b, Word key = 1) {
        // Call Tabelle and Liste first, as the list gets plain pointers to both objects.
        return b->InitBrowser(7, tabelle.get(), key, nullptr, false, TKeyStr{}, TKeyStr{}, true, form.get(), true, true, true, true);
    }

    // Members are destroyed in reverse order, so form still goes before tabelle, and both before
    // ordner, if TearDown did not reset them.
    std::unique_ptr<TTabellenOrdner> ordner;
    std::unique_ptr<kvtest::ScopedEnv> konfig;
    std::unique_ptr<TQsoTabelle> tabelle;
    std::unique_ptr<TqkForm> form;
    std::vector<Frage> fragen;
    bool antwortJa = true;
};

}  // namespace browtest
