// The picture exchange of the portal: operator photos and QSL pictures that other stations left
// for the own call. TdbwebBildertausch is the service client (the portal's addresses, the list of
// pictures "opfotos.tmp", its comparison with the local folders, the download of one picture);
// TBildertauschFkt runs over the pictures of one kind step by step on the UI thread (each step
// handed to the message loop through the client's 10 ms timers, so the window stays usable and an
// abort is seen before the next picture) and copies each new picture into "FotosNeu". Names from
// the list pass a file-name filter before they become paths; the list comes over https only and
// is refused above its size limit. Everything here runs on the UI thread.
#pragma once

#include "calls/web_base.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

// The portal's base address (a setting; empty: the program's https portal address).
extern String BildertauschBasis;

enum enumBildertauschFortschritt {
    eBildertauschFLadeBilderStartOP,
    eBildertauschFLadeBilderStartQSL,
    eBildertauschFLadeBilderLoginOKOP,
    eBildertauschFLadeBilderLoginOKQSL,
    eBildertauschFLadeBilderLadeStartOP,
    eBildertauschFLadeBilderLadeStartQSL,
    eBildertauschFLadeBilderLadeEndeOP,
    eBildertauschFLadeBilderLadeEndeQSL,
    eBildertauschFLadeBilderBeendetOP,
    eBildertauschFLadeBilderBeendetQSL,
    eBildertauschFBilderStartOP,
    eBildertauschFBilderStartQSL,
    eBildertauschFBilderProgressOP1,
    eBildertauschFBilderProgressOP2,
    eBildertauschFBilderProgressQSL1,
    eBildertauschFBilderProgressQSL2,
    eBildertauschFBilderBildOP,
    eBildertauschFBilderBildQSL,
    eBildertauschFBilderEnde,
    eBildertauschFWebbrowAufruf,
};
// The receiver may set `Bildertauschabbruch` to stop the sender. UI thread.
using PFortschrittBildertausch = std::function<void(enumBildertauschFortschritt mode, Integer aktuell, Integer gesamt,
                                                    const String& zusatz, bool& Bildertauschabbruch)>;

class TdbwebBildertausch : public TdbWebbase {
public:
    TdbwebBildertausch();

    // The portal's address with its last "/", and the addresses of the exchange. The upload page's
    // address carries the password id; OhnePwid gives it without (for the system browser).
    static String Basis();
    static String InfoSeite();
    static String ListenAdresse();
    static String UploadSeite(bool ohnePwid);
    // The list file in the temp folder.
    static String ListenDatei();
    // A picture name of the list: quotes and blanks dropped, a leading "." dropped, then the
    // file-name filter ("/", "\", ":" and control characters made harmless, ".." removed), no
    // leading "." left.
    static String BildName(const String& feld);
    // The fields of a list line (";"-separated, quotes and blanks dropped).
    static std::vector<String> Felder(const String& zeile);

    // Downloads the list (synchronous or in the picture channel); FertigProc through the hand-over.
    void LadeBildliste(bool asynchron, TdbWeb_FertigProc FertigProc);
    // The lines of the list of the kind; 0 when the list file is missing.
    Integer GetFileOnNetListe(bool opfotos, std::vector<String>& liste);
    // "name;local path" for each line, except with `nurneu` a picture whose local copy is not
    // empty and dated on or after the portal's date.
    void GetLocalFileListe(bool opfotos, const std::vector<String>& tskomplett, std::vector<String>& tsBildnamen, bool nurneu);
    // The local path of a picture of the kind.
    static String LokalerPfad(bool opfotos, const String& name);
    // Whether the local copy is kept: exists, not empty, dated on or after `portaldatum` (yyyy-mm-dd).
    static bool LokalAktuell(const String& pfad, const String& portaldatum);
    void LadeEinBild(const String& fileonnet, const String& localfilename, bool asynchron, TdbWeb_FertigProc FertigProc);
    // The upload page and the info page in the system browser; the upload page without the
    // password id (the user logs in there).
    void SendeFotoExtern();
    void ZeigeInfoseite();

    void ssProt(const String& s, bool erzwingen = false) override;

    String LadeEinBild_fileonnet, LadeEinBild_localfilename;
    bool LadeEinBild_asynchron = false;
    TdbWeb_FertigProc LadeEinBild_FertigProc;
    Byte LastResultLadeEinBild = 0;
    bool LastResultLadeBildliste = false;
    // The largest list accepted (bytes).
    static constexpr long long kMaxListe = 8ll << 20;

private:
    void LadeEinBildStart();
};

class TBildertauschFkt {
public:
    void LadeBildliste(bool asynchron, TdbWeb_FertigProc FertigProc);
    bool ResultLadeBildliste();
    void parsedatei(bool opfotos, bool nurneu, bool asynchron, PFortschrittBildertausch OnFortschritt,
                    TdbWeb_FertigProc FertigProc);
    // The client in the registry.
    static TdbwebBildertausch& Client();

    std::vector<String> LadeBilder_tsKomplett, LadeBilder_tsBildliste;
    Integer LadeBilder_index = 0;
    bool LadeBilder_nurneu = false;
    Integer LadeBilder_anzbild = 0, LadeBilder_maxbild = 0;
    bool LadeBilder_opfotos = false;
    PFortschrittBildertausch LadeBilder_OnFortschritt;
    String LadeBilder_localfilename;
    bool LadeBilder_asynchron = false;
    TdbWeb_FertigProc parsedatei_fertig;
    bool BildertauschAbbruch = false;
    Integer LadeBilder_anzok = 0;

private:
    void Melde(enumBildertauschFortschritt m, Integer aktuell, Integer gesamt, const String& zusatz);
    void LadeBilderStart();
    void LadeBilderNaechste();
    void LadeBilderFertig();
    String aktName_, aktDatum_;
    std::map<String, String> daten_;  // the portal's date of each picture of the run
};

extern TBildertauschFkt* oBildertauschFkt;
TBildertauschFkt& BildertauschFkt();
