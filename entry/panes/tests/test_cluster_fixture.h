// Fixture of the DX cluster pane tests: a real entry window of the running program with the
// cluster pane docked in its split, a cluster link whose sources open and close on request, and
// a spot table in an SQLite file of a temporary folder that the pane's list shows and the
// take-over reads (the call looked up as a bound parameter).
#pragma once

#include "test_aufteilung_fixture.h"

#include "core/settings/setups.h"
#include "entry/panes/cluster_ctrl.h"
#include "entry/panes/cluster_karte.h"
#include "entry/panes/cluster_pane.h"
#include "entry/panes/le_karte.h"
#include "entry/panes/tests/common/le_cluster_probe.h"
#include "platform/db/db_connection.h"
#include "platform/db/db_query.h"
#include "platform/rtl/sysutils.h"
#include "storage/dat_base.h"
#include "storage/db_base.h"
#include "storage/db_treiber.h"
#include "storage/sqlite/sqlite_connections.h"
#include "storage/sqlite/sqlite_driver.h"

#include <cstring>
#include <set>

namespace clustertest {

#pragma pack(push, 1)
struct TSpotSatz {
    char Call[16];
    char Freq[16];
    char Zeile[101];
    char IOTA[8];
    char Mode[2];
};
#pragma pack(pop)

inline void Setze(char* ziel, size_t n, const std::string& s) {
    std::memset(ziel, 0, n);
    std::memcpy(ziel, s.data(), std::min(n - 1, s.size()));
}
inline String Feld(const char* s, size_t n) { return AnsiToString(std::string(s, strnlen(s, n))); }

inline void Zuordnen(void*& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver&) {
    auto* r = static_cast<TSpotSatz*>(buf);
    if (!InBuffer) {
        F.SetWert(String(u"DXCall"), Feld(r->Call, sizeof r->Call));
        F.SetWert(String(u"Freq"), Feld(r->Freq, sizeof r->Freq));
        F.SetWert(String(u"Zeile"), Feld(r->Zeile, sizeof r->Zeile));
        F.SetWert(String(u"IOTA"), Feld(r->IOTA, sizeof r->IOTA));
        F.SetWert(String(u"Mode"), Feld(r->Mode, sizeof r->Mode));
    } else {
        Setze(r->Call, sizeof r->Call, StringToAnsi(F.getWert(String(u"DXCall"))));
        Setze(r->Freq, sizeof r->Freq, StringToAnsi(F.getWert(String(u"Freq"))));
        Setze(r->Zeile, sizeof r->Zeile, StringToAnsi(F.getWert(String(u"Zeile"))));
        Setze(r->IOTA, sizeof r->IOTA, StringToAnsi(F.getWert(String(u"IOTA"))));
        Setze(r->Mode, sizeof r->Mode, StringToAnsi(F.getWert(String(u"Mode"))));
    }
}

// The spot table: nine keys (as the cluster lists use them), all over the call and the row.
class TSpotLayout : public ToDatBase {
public:
    Byte Open(TdbTreiber*& TrLocal, const String& ordner) {
        ToKeys keys;
        for (int i = 0; i < 9; ++i) keys.add(30, true, u"DXCall");
        TdbTreiber* shared = nullptr;
        const std::vector<String> spalten = {u"DXCall:string", u"Freq:string", u"Zeile:string", u"IOTA:string",
                                             u"Mode:string", u"Rec:BLOB:"};
        Byte r = initTreiber(eTreiberSQLite, shared, sizeof(TSpotSatz), sizeof(TSpotSatz), u"CLUSTER",
                             ordner + u"CLUSTER", 9, nullptr, false, eTreiberTabUserDatenDX, eTreiberKonvertNo, spalten,
                             &Zuordnen, TrLocal, nullptr, &keys, nullptr);
        delete shared;
        return r;
    }
};

class TSpotTabelle : public TdbBase {
public:
    explicit TSpotTabelle(const String& ordner) : TdbBase(eTreiberSQLite) { ergebnis = layout.Open(TreiberLocal, ordner); }
    ~TSpotTabelle() override {
        TdbTreiber* shared = nullptr;
        layout.SchliesseTreiber(eTreiberSQLite, shared, false, TreiberLocal);
    }
    TdbTreiber* getDB() override { return TreiberLocal && TreiberLocal->SqLiteTreiber ? TreiberLocal : nullptr; }
    void reload_(bool, bool, bool) override {}
    TSqLiteDriver& D() { return *TreiberLocal->SqLiteTreiber; }
    bool Add(const std::string& call, const std::string& freq, const std::string& zeile, const std::string& iota,
             char mode) {
        auto& r = *static_cast<TSpotSatz*>(D().WorkBuffer);
        std::memset(&r, 0, sizeof r);
        Setze(r.Call, sizeof r.Call, call);
        Setze(r.Freq, sizeof r.Freq, freq);
        Setze(r.Zeile, sizeof r.Zeile, zeile);
        Setze(r.IOTA, sizeof r.IOTA, iota);
        r.Mode[0] = mode;
        return AddPrim(eDBAddFastChecked, 0);
    }
    TSpotLayout layout;
    Byte ergebnis = 2;
};

// The spot table as the take-over reads it: a query on the table's connection.
class TSpotLeser : public ILESpotTabelle {
public:
    TSpotLeser() : con(*oSQLiteDriverListe->FDConnection(eTreiberTabUserDatenDX)) {}
    bool reloadRef(Integer ref, TLESpot& s) override {
        TFDQuery q(&con);
        q.SQL().SetText(u"SELECT DXCall, Freq, Zeile, IOTA, Mode FROM CLUSTER WHERE hrowID = :r");
        q.ParamByName(u"r").SetAsInteger(ref);
        q.Open();
        if (q.Eof()) return false;
        Lies(q, s);
        return true;
    }
    void JeSpotVonCall(const String& call, const std::function<bool(const TLESpot&)>& weiter) override {
        TFDQuery q(&con);
        q.SQL().SetText(u"SELECT DXCall, Freq, Zeile, IOTA, Mode FROM CLUSTER WHERE DXCall = :c ORDER BY DXCall, hrowID");
        q.ParamByName(u"c").SetAsString(call);
        q.Open();
        for (; !q.Eof(); q.Next()) {
            TLESpot s;
            Lies(q, s);
            if (!weiter(s)) break;
        }
    }
    static void Lies(TFDQuery& q, TLESpot& s) {
        s.DXCall = q.FieldByName(u"DXCall").AsString();
        s.Freq = StrToFloatDef(q.FieldByName(u"Freq").AsString(), 0);
        s.Zeile = q.FieldByName(u"Zeile").AsString();
        s.IOTA = q.FieldByName(u"IOTA").AsString();
        const String m = q.FieldByName(u"Mode").AsString();
        s.clModecode = m.empty() ? Char(0) : m[0];
    }
    TFDConnection& con;
};

// The cluster link: sources open and close on request; open with all sources opens the enabled ones.
class TTestLink : public ILEClusterLink {
public:
    bool isopen(enumDCD q) override {
        if (q == eDCD_Alle) {
            for (enumDCD s : {eDCD_TNC, eDCD_Telnet1, eDCD_Telnet2, eDCD_ClusterCloud})
                if (offen.count(s)) return true;
            return false;
        }
        return offen.count(q) > 0;
    }
    bool open(enumDCD q) override {
        ++geoeffnet;
        if (q == eDCD_Alle)
            offen.insert(aktiviert.begin(), aktiviert.end());
        else
            offen.insert(q);
        return true;
    }
    void close(bool, bool, enumDCD q) override {
        ++geschlossen;
        if (q == eDCD_Alle)
            offen.clear();
        else
            offen.erase(q);
    }
    std::set<enumDCD> offen;
    std::set<enumDCD> aktiviert{eDCD_TNC, eDCD_Telnet1, eDCD_Telnet2};
    int geoeffnet = 0, geschlossen = 0;
};

// The list controller as the cluster windows will put it in: binds the pane's list to the spot
// table and writes down what it is asked.
class TTestListe : public TLEClusterListeNull {
public:
    TTestListe(TSpotTabelle* t, Word key) : tabelle(t), key_(key) {}
    void initClusterBrowser(TqkBrow* b) override {
        brow = b;
        CtrlInitOK = true;
        if (tabelle)
            if (b->InitBrowser(77, tabelle, key_, nullptr, false, TKeyStr{}, TKeyStr{}, false, b->GetSkalForm(), true,
                               false, false, true))
                b->SetAndUpdateBrowser(0, eBrowRefErste, true, u"");
    }
    bool HatGridCtrl() const override { return true; }
    void SetHeaderFooter() override {
        TCol2key k{};
        k[0] = 1;
        brow->SetHeaderFooter(u"DX-Call     ;Frequenz  ;Meldung                                                  ", u"", k,
                              {}, u"DX-Call:DXCall;Frequenz:Freq;Meldung:Zeile");
    }
    Char AktFenster() override { return fenster; }
    void ClusterBrowSortClick(Integer e) override { sortierungen.push_back(e); }
    void MerkeClusterSpalten() override { ++spalten; }
    void TimerUpdate() override {
        ++updates;
        if (brow && brow->PBrowser && !brow->Datenzugriff_gesperrt) brow->SetAndUpdateBrowser(0, eBrowRefLetzte, true, u"");
    }
    void UmschaltungEinBandPlanSchalter(Integer tag) override { schalter.push_back(tag); }
    void SetBrowFilterBandPlan() override { ++filter; }

    TSpotTabelle* tabelle;
    TqkBrow* brow = nullptr;
    Char fenster = u'M';
    std::vector<Integer> sortierungen, schalter;
    int spalten = 0, updates = 0, filter = 0;

private:
    Word key_;
};

}  // namespace clustertest

class ClusterTest : public AufteilungTest {
protected:
    void SetUp() override {
        AufteilungTest::SetUp();
        cluster_ = *Setups().getCluster();
        fenster_ = *Setups().getClusterFenster();
        extern_ = *Setups().getExtern();
        weitere_ = *Setups().getWeitere();
        Setups().getCluster()->initialisiert = true;
        Setups().getCluster()->Sonst.TNC = true;
        Setups().getCluster()->Sonst.Telnet1 = 1;
        Setups().getCluster()->Sonst.Telnet2 = 1;
        Setups().getCluster()->Sonst.KVClusterCloud = true;
        Setups().getExtern()->NutzeCloudOnlineLog = true;
        dienste = std::make_unique<kv::test::TLEClusterProbe>();
        dienste->link = [this] { return &link; };
        dienste->liste = [this](TLogeingam_ClusterForm&, TLogEingabeAM*) -> std::unique_ptr<ILEClusterListe> {
            auto l = std::make_unique<clustertest::TTestListe>(spots.get(), key);
            liste = l.get();
            return l;
        };
        dienste->spots = []() -> std::unique_ptr<ILESpotTabelle> {
            return std::make_unique<clustertest::TSpotLeser>();
        };
    }
    void TearDown() override {
        w.reset();
        spots.reset();
        dienste.reset();
        *Setups().getCluster() = cluster_;
        *Setups().getClusterFenster() = fenster_;
        *Setups().getExtern() = extern_;
        *Setups().getWeitere() = weitere_;
        AufteilungTest::TearDown();
    }
    // A spot table with the lines given (call, frequency in MHz, line, IOTA, mode code).
    void Spots(std::initializer_list<std::tuple<const char*, const char*, const char*, const char*, char>> zeilen) {
        // The program's own data folder: the table's connection outlives the test.
        spots = std::make_unique<clustertest::TSpotTabelle>(oSQLiteDriverListe->GetDateiPfad(eTreiberTabUserDatenDX));
        ASSERT_LT(spots->ergebnis, 2);
        oSQLiteDriverListe->FDConnection(eTreiberTabUserDatenDX)->ExecSQL(u"DELETE FROM CLUSTER");
        spots->D().StartCache(false, true);
        for (const auto& [c, f, z, i, m] : zeilen) spots->Add(c, f, z, i, m);
        spots->D().EndCache();
    }
    // The window with the cluster pane in the first place below the fields.
    // The window with the cluster pane in the first place below the fields, its list released.
    void OeffneMitCluster(Integer panebreite = 800) {
        logbuch->setsplitterunten1(efCluster, panebreite, eLELayoutStd);
        Oeffne(efCluster, efNone, efNone, efNone, efNone);
        c = LEClusterCtrl(w.get());
        ASSERT_NE(c, nullptr);
        f = c->ClusterForm;
        ASSERT_NE(f, nullptr);
        f->ClusterInitTimer->SetEnabled(false);
        // The tests run the tick themselves.
        c->TimerClusterUeberwachung->SetEnabled(false);
        c->InitBrowInClusterInitTimer();
        Warte(20);
        // What the window's own ticks asked for while it was built does not count.
        if (liste) {
            liste->updates = liste->spalten = liste->filter = 0;
            liste->sortierungen.clear();
            liste->schalter.clear();
        }
    }

    clustertest::TTestLink link;
    // The cluster module, not built yet: the link, the list and the spot table of the tests.
    std::unique_ptr<kv::test::TLEClusterProbe> dienste;
    clustertest::TTestListe* liste = nullptr;
    std::unique_ptr<clustertest::TSpotTabelle> spots;
    Word key = 1;
    TLEControlCluster* c = nullptr;
    TLogeingam_ClusterForm* f = nullptr;

private:
    ToSetupCluster cluster_;
    ToSetupClusterFenster fenster_;
    ToSetupExtern extern_;
    ToSetupWeitere weitere_;
};
