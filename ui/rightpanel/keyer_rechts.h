// The CW keyer side panel: the kind of keyer (sound card, WinKeyer, serial-line keying, CW over
// CAT), its interface, a test per kind and the editor of the function-key texts.
#pragma once

#include "ui/rightpanel/geraete_hooks.h"
#include "ui/rightpanel/rechts_seitenpanel.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

using TKeyerRechtsAktualisierenproc = std::function<void()>;

// Plain value record that the panel keeps as RechtsRec. The integers start at 0, the texts empty
// and the protocol flags false, so a fresh record can be read before anything has been loaded into
// it.
struct TKeyerRechtsRec {
    TEinstellungenKVCtrlRecAlleKeyer alleKeyer;
    Integer BaudratePTT_i = 0;
    Integer TypSortCAT_i = 0;
    Integer BaudrateCAT_i = 0;
    Integer BaudrateWinKeyer_i = 0;
    Integer Soundkarte_i = 0;
    String varrs232ptt_s, varrs232cat_s, varrs232winkey_s;
    String SpeedPTT_s, SpeedCAT_s, SpeedWinKeyer_s, SpeedSound_s, TonhoeheSound_s;
    // Has the same length as TestText below, testmodus in the panel class and the arrays of
    // TKeyerRechtsIDRec. Change the five sizes together; valid indexes are 0 to 4 and operator[]
    // does not check them.
    std::array<bool, 5> Protokoll_b{};
    std::array<String, 5> TestText;
    Integer tempcat_trxnr_i = 0;
};

// Holds plain numbers instead of control pointers, so nothing in it can dangle when controls are
// destroyed and built again. All of them, arrays included, start at 0.
struct TKeyerRechtsIDRec {
    Integer ID_Checklistbox_RS232PTT = 0, ID_Checklistbox_RS232Cat = 0, ID_Checklistbox_RS232Winkey = 0,
            ID_Radiogroup_KeyerTyp = 0, ID_Radiogroup_TRX = 0, ID_Absatz_Beschreibung1 = 0, ID_Absatz_Beschreibung2 = 0,
            ID_Label_Beschreibung = 0, ID_Absatz_Einrichten = 0, ID_Kapitel_EinrichtenPTT = 0,
            ID_KapitelBtn_EinrichtenPTT = 0, ID_Kapitel_EinrichtenCAT = 0, ID_KapitelBtn_EinrichtenCAT = 0,
            ID_Kapitel_EinrichtenWinKeyer = 0, ID_KapitelBtn_EinrichtenWinKeyer = 0, ID_Combobox_Soundkarte = 0,
            ID_Kapitel_EinrichtenSound = 0, ID_KapitelBtn_EinrichtenSound = 0, ID_Absatz_Texte1 = 0,
            ID_Absatz_Texte2 = 0, ID_Label_TRXRS232 = 0, ID_Label_TRXTYP = 0;
    std::array<Integer, 5> ID_Internlink_Test{}, ID_Ueberschrift_Test{}, ID_Anmerkung_Test{}, ID_Schalter_Verbinden{},
        ID_Schalter_Trennen{}, ID_Edit_Test{}, ID_Anmerkung_Protokoll1{}, ID_Anmerkung_Protokoll2{};
};

class TKeyerControlRechtsCtrl : public TControlRechtsCtrlCustom {
public:
    // The callback may be left out and is then an empty std::function. Calling an empty one throws
    // std::bad_function_call, so it has to be tested before use.
    TKeyerControlRechtsCtrl(TqkForm* Owner, bool InUnterEbene, TKeyerRechtsAktualisierenproc aktualisierenproc = {});
    ~TKeyerControlRechtsCtrl() override;

    void EinstellungenRechts() override;
    void SpeichereRechts(bool onclose_oder_neuaufbau) override;
    void RechtsAnpassen(TObject* Sender) override;

    void TestmodusEin(Integer k);
    void TestVerbinden(Integer k);
    void TestTrennen(Integer k);
    void TexteFestlegen(TObject* Sender);

    static String GetKeyerTypEintraege();
    String GetBeschreibung() const;
    bool KeyerEingerichtet() const;
    String GetKapitelCaption() const;
    String GetTypEintraege(Integer Hersteller);
    Integer GetTypIndexUnsortiert(Integer i, Integer Hersteller);
    String GetBaudrateEintraegePTT();
    String GetBaudrateEintraegeWinKeyer();
    String GetBaudrateEintraegeCAT(Integer Hersteller, Integer Typ, const String& Typname);
    String GetSoundkartenEintraege();
    String GetTRXAuswahlEintraege();
    Integer AnzahlCATTRX() const;

    TKeyerRechtsRec RechtsRec;
    // Owned by the panel alone, as is EinstellungenKVCtrl: both are released with it, and the two
    // unique_ptr members make the panel non-copyable. Pointers handed out from them must not
    // outlive the panel.
    std::unique_ptr<TStringList> tsSoundnamen;
    std::unique_ptr<IEinstellungenKVCtrl> EinstellungenKVCtrl;
    // Value-initialised, so every entry starts as false. One flag per entry, which means that
    // several could be set at once unless the code that sets them prevents it.
    std::array<bool, 5> testmodus{};
    TKeyerRechtsAktualisierenproc KeyerRechtsAktualisierenproc;
    String sc_stopbit, sc_AnmerkungProtokoll, sc_AnmerkungProtokoll2, sc_verbinden, sc_trennen, sc_checkprotokoll,
        sc_linktest, sc_geraetesteuerung, sc_sendtext, sc_stromversorgung;
    TKeyerRechtsIDRec IDRec;
    String TexteSaveDateiName;

protected:
    String KlassenName() const override { return u"TKeyerControlRechtsCtrl"; }

private:
    std::vector<String> SortierteTypen(Integer Hersteller, TStringList* unsortiert);
    // The rig-control slots of the transceiver choice's entries (the last entry: own settings).
    std::vector<Integer> trxslots_;
    // A test keyer was opened by this panel and not closed yet.
    bool testoffen_ = false;
    void ZeigeEigeneCAT();
    void Beschreibungsabsaetze();
};
