// The express mode of the entry (contests and expeditions): the running contest's name and serial
// number, the serial number in the reports, the received exchange split into and built from its
// fields, the values kept as defaults, the Enter keys of the report and call fields, the close
// question and the export. Also the dialog that chooses an earlier contest or starts a new one.
#pragma once

#include "entry/window/logeingabe.h"
#include "platform/vcl/stdctrls.h"
#include "storage/project/project_records.h"
#include "ui/widgets/qk_form.h"

#include <functional>
#include <memory>
#include <vector>

class TdbProject;
class TdbQSO;
class TLogEingabeAM;

// What the express mode needs of higher subsystems. Each member names the module that fills it.
struct TLEXPressHooks {
    // The log pane's list shows only the QSOs matching `bedingung`, whose ":name" values come in
    // `werte`; an empty condition clears the filter. False when the pane has no list (entry
    // settings). Unset: no log pane list.
    std::function<bool(TLogEingabeAM* owner, const String& bedingung,
                       const std::vector<std::pair<String, String>>& werte)>
        LogFilter;
};
TLEXPressHooks& LEXPressHooks();

class TLEControlXPress : public TLEXPress {
public:
    TLEControlXPress() = default;
    explicit TLEControlXPress(TLogEingabeAM* owner) : LEOwner(owner) {}
    void setOwner(TLogEingabeAM* owner) { LEOwner = owner; }

    // Entry initialisation: in the express layout the contest dialog; cancelled, the logbook goes
    // back to the standard layout with its stored standard defaults (`layout` then says so).
    void InitXPress(enumLEmode ewie, enumLELayoutMode& layout, TdbProject* logbuch);
    // Starts the running contest: its name (into the window's name), serial number, the remarks
    // default and the log pane's filter.
    void StarteContest(AnsiString& letempremarks);
    void lfdNr_EinstellungKorrigieren();
    void AnpassungButtons();
    void StarteXPress(enumLELayoutMode& layout, AnsiString& name) override;
    void NachSpeichern(bool neu) override;
    void SpeicherWerteInVorgabe();
    void SpeicherLfdNr();
    // True when the key was used for the caret jump in a report field.
    bool BehandleEnterInRSTFeld(TObject* Sender);
    void BehandleEnterInCallFeld(TObject* Sender);
    void resetenter() override { xpressenter = false; }
    bool ContestOptionenZeigen() const override { return contestoptionenzeigen; }
    bool CloseFrage() override;
    bool ExpressLaeuft() override;
    void XPressExport(Byte wohin) override;
    // Enter in the report field of that entry-field number (its Tag).
    bool XPressEnterInRST(Integer feld) override;
    void LeerzeichenInRsts(TZuvUzevN2000& vorgabe);
    void LeerzeichenInRstr(TZuvUzevN2000& vorgabe);
    void LfdNrInRSTs(String& s);
    void LfdNrInRSTs2(String& s) override;
    void KorrigiereRstr(String& s, const String& mode) override;
    void SetzeRSTRinEingabefelder() override;
    void BaueRSTRausEingabefeldern();

    // --- the rules themselves (texts 1-based as the design counts)
    static String MitLfdNr(const String& rsts, Integer lfdnr);
    static String MitLfdNr2(const String& rsts, Integer lfdnr);
    static String MitLeerzeichen(const String& rapport);
    // The serial number read back from a sent report; -1 when it holds none.
    static Integer LiesLfdNr(const String& rsts);
    static String KorrigiereRstrText(const String& s, const String& mode, bool express, bool mitlfdnr);
    // The parts of a received exchange behind the report, at most three.
    static std::vector<String> TeileRstr(const String& rstr);
    static String BaueRstr(const String& rstr, const String& x, const String& y, bool mitY);
    // A remarks value that names a contest: "... yymm" with a month 01 to 12.
    static bool IstContestName(const String& t);
    // The contest names of a logbook: the first 20 characters of each distinct remarks value that
    // names a contest, in the order of the query, each once.
    static std::vector<String> ContestListe(TdbProject* logbuch);

    Integer lfdnr = 0;
    TLogEingabeAM* LEOwner = nullptr;
    bool xpressenter = false, contestneu = false, contestalt = false, contestoptionenzeigen = false;
    AnsiString Xpressauswahllog;

private:
    bool ErsterTabNeu() const;
    TLogVorgabe* Vorgabe() const;
};

// The selection dialog "XPress".
struct TLEXpressAuswahlCtrlRec {
    std::vector<String> Liste;
    String ListeItem;
};

class TLEXpressAuswahlForm;

class TLEXpressAuswahlCtrl {
public:
    TLEXpressAuswahlCtrl(TComponent* aowner, TdbProject* logbuch) : aowner(aowner), dbProject(logbuch) {}
    ~TLEXpressAuswahlCtrl();
    // 0 cancelled, 1 a new contest, 2 an earlier one; the name is in aktliste.
    Integer Execute();
    // Asks for a new contest's name and adds it (selected) to the list.
    void NeuerContest(TLEXpressAuswahlCtrlRec& R);

    TComponent* aowner = nullptr;
    TdbProject* dbProject = nullptr;
    std::vector<String> Listealt;
    AnsiString aktliste;
    std::unique_ptr<TLEXpressAuswahlForm> Form;
};

class TLEXpressAuswahlForm : public TqkForm {
public:
    TLEXpressAuswahlForm(TComponent* owner, TLEXpressAuswahlCtrl* ctrl);
    void DatenInForm(const TLEXpressAuswahlCtrlRec& R);
    void DatenAusForm(TLEXpressAuswahlCtrlRec& R);
    void btnStartClick();
    void qkBitBtn5Click();

    TLEXpressAuswahlCtrl* Ctrl = nullptr;
    TLabel *lKopf = nullptr, *lUnter = nullptr, *Label1 = nullptr;
    TListBox* ListBox1 = nullptr;
    TButton *btnEndekv4 = nullptr, *btnabbruchkv4 = nullptr, *qkBitBtn4 = nullptr, *qkBitBtn5 = nullptr;
};
