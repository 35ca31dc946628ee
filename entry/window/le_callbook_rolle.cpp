#include "entry/window/le_callbook_rolle.h"

#include "foundation/modul_fehlt.h"

namespace {

class TLECallbookNull final : public ILECallbook {
public:
    Byte CallbookImThread(const String&, bool&, const String&, const String&) override { return 0; }
    void StopAbfrage() override {}
    void CancelAbfrage() override {}
    void Abfrage(const String&, const String&, std::function<void()>) override { ZeigeModulFehlt(u"Call suchen"); }
    void AbfrageFuerLE(TLogEingabeAM*, const String&, const String&) override {}
    void CallbookAbfrage(const String&, const String&) override {}
    Byte CallbookSuche(const String&, const String&, const String&, bool, bool, bool&) override { return 0; }
    std::vector<String> LetztesErgebnis() override { return {}; }
    String LetztesErgebnisCall() override { return String(); }
    String HintergrundDienst() override { return String(); }
    void ClearLastResult() override {}
    void SchreibeLetztesErgebnis(bool, bool, bool, bool, bool, TdbQSO&) override {}
    void CallbookSchreibeDaten(TdbCall*, TdbQSO&) override { ZeigeModulFehlt(u"Name/QTH in Log einsetzen"); }
    void CheckBrowclick(TLEWebBrowRec&) override {}
    void BrowOnTimer(TLEWebBrowRec&) override {}
    void EMailInCallCloud(TObject*, bool, const String&) override {}
    void CallListeAendern(TLogEingabeAM*, TdbCall*) override { ZeigeModulFehlt(u"Call-Liste"); }
    bool PruefeWebDaten(String&, const String&, const String&, const String&, const String&, const String&,
                        const String&, const String&) override {
        return true;
    }
};

TLECallbookNull g_null;
TRolle<ILECallbook> g_rolle("ILECallbook", "kv_calls", g_null);

}  // namespace

TRolle<ILECallbook>& LECallbookRolle() { return g_rolle; }
ILECallbook& LECallbook() { return g_rolle(); }
