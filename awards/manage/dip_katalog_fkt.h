// The data functions of the award catalogue (TDipDiplomFkt): the award entry dialog for a new or a
// changed award, the deletion of awards (from both catalogues, with their texts), the extended
// search, the pick list, the two text buttons of the list, the import of the award database into
// the supplied catalogue and its texts, the rebuild of the working catalogue from the supplied one
// and the own awards file "KVDIPEIG.DAT", and the writing of that file. The pick list's controller
// TDipDiplomListeCtrl and the search's TDatenSucheDiplomCtrl. Everything runs on the UI thread.
#pragma once

#include "awards/tables/dip_katalog.h"
#include "tables/districts/daten_fkt.h"
#include "ui/reftables/daten_liste.h"
#include "ui/reftables/such_dialog.h"

#include <memory>
#include <vector>

class TDipDiplomFkt : public TDatenFkt {
public:
    bool Aendern(Integer aref, TComponent* aowner) override;
    // After OK aref holds the new award's row number.
    bool Neu(Integer& aref, TComponent* aowner) override;
    // Asks once (one award by its name, several together) and deletes; true when one was processed.
    bool Loeschen(const TStrings& aTS) override;
    bool Open() override { return true; }
    void Close() override {}
    void Suche(IDatenBrowCtrl* BrowCtrl) override;
    using TDatenFkt::Aendern;
    using TDatenFkt::Loeschen;
    using TDatenFkt::Neu;

    // The change from the award window's list: the list's award in the dialog; after OK the
    // award's name, issuer and prefix go into its filters and the filter list is repainted.
    bool Aendern(TComponent* aowner, TDatenBrowCtrl* BrowCtrl, TDatenBrowCtrl* FilterBrowCtrl);

    // The award list in pick mode; the number of the award picked, 0 for none.
    Integer HoleDiplomNr();
    // The rules text or the own note of the award under the list cursor in the memo dialog.
    void DiplomlistebtnAusschreibungClick(TDatenBrowCtrl* browCtrl);
    void DiplomlistebtnNotizClick(TDatenBrowCtrl* browCtrl);
    // Deletes the award dbDiplom stands on, also from the supplied catalogue, with its two texts;
    // an own award rewrites the own awards file when MitDiplomeSpeichern is set.
    void LoescheDiplom(bool MitDiplomeSpeichern, TdbDipDiplom& dbDiplom);

    // Reads "DIPLOME.DBF" with its memo file (or "DIPLOMETXT.DAT") into the supplied catalogue and
    // "KVDIPT.DAT". A database that does not have the expected layout is refused with a message
    // before anything changes; false then. No database file: false, nothing changes, no message.
    bool EinlesenDiplomPrim();
    // With MitKonvert after a question the import, then the working catalogue from the supplied
    // catalogue overlaid by the own awards file.
    void DiplomeEinlesen(bool MitKonvert);
    // Every own award of the working catalogue into "KVDIPEIG.DAT" (through a temporary file);
    // false with a message when it could not be written. Nothing before the catalogue was built.
    bool DiplomeSpeichern();
    // The working catalogue built once in this run before a function uses it (with the speed
    // switch the start leaves that to the first use).
    void Eingelesen();

    bool diplomeeingelesen = false;
};

extern TDipDiplomFkt* oDipDiplomFkt;
TDipDiplomFkt& DipDiplomFkt();

// The file names in the award folder.
String DipEigeneDatei();

// One line of the own awards file and back (the formats of "KVDIPEIG.DAT"). A ";" in the fields
// before the short text is written as ",". The record read carries Eigene 'E'.
AnsiString DipEigeneZeile(const TDiplom& d);
TDiplom DipAusEigenerZeile(const AnsiString& zeile);
// One record of "DIPLOME.DBF" (318 bytes) as an award record.
TDiplom DipAusDBFSatz(const char* satz);
inline constexpr Integer kDBFSatz = 318;

class TDipDiplomListeCtrl : public TDatenListeCtrl {
public:
    TDipDiplomListeCtrl(TComponent* AOwner, bool MitUebernahme);
    ~TDipDiplomListeCtrl() override;
    void InitBrowCtrl() override;
    // "Daten einlesen": the import with the list window's progress.
    bool ListeZusatzfunktion1() override;
};

class TDatenSucheDiplomCtrl : public TDatenSucheCtrl {
public:
    TDatenSucheDiplomCtrl(TComponent* aowner, TdbDipDiplom* db);

    void PruefeDatensatz(TDatenSucheRec& r) override;
    void LoescheEintrag(TStrings& list, Integer index) override;
    bool ErsterDatensatz() override;
    bool NaechsterDatensatz() override;
    void InitDatenRec(TDatenSucheRec& r) override;
    void UebernehmeTreffer(const String& zeile) override;
    void gridkopf(String& sKopf, String& sCaption) override;

    TdbDipDiplom* dbDipDiplom;

private:
    // The two award text files, read once per search run (the first record loads them).
    void LadeTexte();
    String Text(const String& nr) const;
    std::unique_ptr<TStringList> texteEig_, texteImport_;
};
