/* Common dialogs (open, save, print) and print jobs on a printer context.
 *
 * OPENFILENAMEA and PRINTDLGA keep the field order and types callers use.
 * With 32-bit pointers they are 76 and 66 bytes; on a 64-bit host the
 * pointer-sized fields are 8 bytes, so sizeof() is larger. lStructSize may be
 * either the classic size (76, 66) or sizeof() of the record here. */
#ifndef TW_DIALOGS_H
#define TW_DIALOGS_H

#include "tw/types.h"

#ifdef __cplusplus
namespace tw {
#endif

/* ---- File dialogs ---- */

#define OFN_READONLY 0x00000001u
#define OFN_OVERWRITEPROMPT 0x00000002u
#define OFN_HIDEREADONLY 0x00000004u
#define OFN_NOCHANGEDIR 0x00000008u
#define OFN_NOVALIDATE 0x00000100u
#define OFN_ALLOWMULTISELECT 0x00000200u
#define OFN_EXTENSIONDIFFERENT 0x00000400u
#define OFN_PATHMUSTEXIST 0x00000800u
#define OFN_FILEMUSTEXIST 0x00001000u
#define OFN_CREATEPROMPT 0x00002000u
#define OFN_NOREADONLYRETURN 0x00008000u
#define OFN_NOTESTFILECREATE 0x00010000u
#define OFN_EXPLORER 0x00080000u

typedef UINT_PTR(CALLBACK* LPOFNHOOKPROC)(HWND, UINT, WPARAM, LPARAM);

typedef struct tagOFNA {
    DWORD lStructSize;
    HWND hwndOwner;
    HINSTANCE hInstance;
    LPCSTR lpstrFilter; /* "description\0pattern;pattern\0...\0\0" */
    LPSTR lpstrCustomFilter;
    DWORD nMaxCustFilter;
    DWORD nFilterIndex; /* 1-based filter shown first; 0 means the first */
    LPSTR lpstrFile;    /* in: initial name (or empty); out: the chosen path */
    DWORD nMaxFile;     /* bytes in lpstrFile, terminating zero included */
    LPSTR lpstrFileTitle;
    DWORD nMaxFileTitle;
    LPCSTR lpstrInitialDir;
    LPCSTR lpstrTitle;
    DWORD Flags;
    WORD nFileOffset;    /* out: offset of the file name in lpstrFile */
    WORD nFileExtension; /* out: offset of the extension (0: none) */
    LPCSTR lpstrDefExt;
    LPARAM lCustData;
    LPOFNHOOKPROC lpfnHook;
    LPCSTR lpTemplateName;
} OPENFILENAMEA, *LPOPENFILENAMEA, OPENFILENAME, *LPOPENFILENAME;

#define OPENFILENAME_SIZE_CLASSIC 76u

/* TRUE when the user chose a file; FALSE on cancel or failure
 * (CommDlgExtendedError tells which: 0 is a cancel). */
BOOL WINAPI GetOpenFileNameA(LPOPENFILENAMEA ofn);
BOOL WINAPI GetSaveFileNameA(LPOPENFILENAMEA ofn);
#define GetOpenFileName GetOpenFileNameA
#define GetSaveFileName GetSaveFileNameA

/* CommDlgExtendedError codes. */
#define CDERR_STRUCTSIZE 0x0001u
#define CDERR_INITIALIZATION 0x0002u
#define CDERR_MEMALLOCFAILURE 0x0009u
#define PDERR_SETUPFAILURE 0x1001u
#define PDERR_RETDEFFAILURE 0x1009u
#define PDERR_NODEFAULTPRN 0x1008u
#define PDERR_PRINTERNOTFOUND 0x100Bu
#define PDERR_CREATEICFAILURE 0x100Au
#define FNERR_INVALIDFILENAME 0x3002u
#define FNERR_BUFFERTOOSMALL 0x3003u
DWORD WINAPI CommDlgExtendedError(void);

/* ---- Print dialog ---- */

#define PD_ALLPAGES 0x00000000u
#define PD_SELECTION 0x00000001u
#define PD_PAGENUMS 0x00000002u
#define PD_NOSELECTION 0x00000004u
#define PD_NOPAGENUMS 0x00000008u
#define PD_COLLATE 0x00000010u
#define PD_PRINTTOFILE 0x00000020u
#define PD_PRINTSETUP 0x00000040u
#define PD_NOWARNING 0x00000080u
#define PD_RETURNDC 0x00000100u
#define PD_RETURNIC 0x00000200u
#define PD_RETURNDEFAULT 0x00000400u

typedef UINT_PTR(CALLBACK* LPPRINTHOOKPROC)(HWND, UINT, WPARAM, LPARAM);
typedef UINT_PTR(CALLBACK* LPSETUPHOOKPROC)(HWND, UINT, WPARAM, LPARAM);

typedef struct tagPDA {
    DWORD lStructSize;
    HWND hwndOwner;
    HGLOBAL hDevMode;  /* DEVMODEA of the chosen printer */
    HGLOBAL hDevNames; /* DEVNAMES of the chosen printer */
    HDC hDC;           /* printer context (PD_RETURNDC) */
    DWORD Flags;
    WORD nFromPage;
    WORD nToPage;
    WORD nMinPage;
    WORD nMaxPage;
    WORD nCopies;
    HINSTANCE hInstance;
    LPARAM lCustData;
    LPPRINTHOOKPROC lpfnPrintHook;
    LPSETUPHOOKPROC lpfnSetupHook;
    LPCSTR lpPrintTemplateName;
    LPCSTR lpSetupTemplateName;
    HGLOBAL hPrintTemplate;
    HGLOBAL hSetupTemplate;
} PRINTDLGA, *LPPRINTDLGA, PRINTDLG, *LPPRINTDLG;

#define PRINTDLG_SIZE_CLASSIC 66u

/* Offsets (in characters from the start of the record) of zero-terminated
 * strings that follow it: driver, device (the printer's name), output. */
typedef struct tagDEVNAMES {
    WORD wDriverOffset;
    WORD wDeviceOffset;
    WORD wOutputOffset;
    WORD wDefault;
} DEVNAMES, *LPDEVNAMES;
#define DN_DEFAULTPRN 0x0001

#define CCHDEVICENAME 32
#define CCHFORMNAME 32
#define DM_ORIENTATION 0x00000001u
#define DM_PAPERSIZE 0x00000002u
#define DM_PAPERLENGTH 0x00000004u
#define DM_PAPERWIDTH 0x00000008u
#define DM_COPIES 0x00000100u
#define DM_PRINTQUALITY 0x00000400u
#define DM_YRESOLUTION 0x00002000u
#define DMORIENT_PORTRAIT 1
#define DMORIENT_LANDSCAPE 2

/* Printer settings. Lengths are tenths of a millimetre; dmPrintQuality and
 * dmYResolution are dots per inch across and down. */
typedef struct tagDEVMODEA {
    BYTE dmDeviceName[CCHDEVICENAME];
    WORD dmSpecVersion;
    WORD dmDriverVersion;
    WORD dmSize;
    WORD dmDriverExtra;
    DWORD dmFields;
    SHORT dmOrientation;
    SHORT dmPaperSize;
    SHORT dmPaperLength;
    SHORT dmPaperWidth;
    SHORT dmScale;
    SHORT dmCopies;
    SHORT dmDefaultSource;
    SHORT dmPrintQuality;
    SHORT dmColor;
    SHORT dmDuplex;
    SHORT dmYResolution;
    SHORT dmTTOption;
    SHORT dmCollate;
    BYTE dmFormName[CCHFORMNAME];
} DEVMODEA, *LPDEVMODEA, DEVMODE, *LPDEVMODE;

/* PD_RETURNDEFAULT: fills hDevMode and hDevNames with the default printer
 * without showing anything (both must be null). Otherwise shows the dialog
 * on the printer of hDevNames. PD_RETURNDC: a printer context in hDC. */
BOOL WINAPI PrintDlgA(LPPRINTDLGA ppd);
#define PrintDlg PrintDlgA

/* ---- Print jobs ---- */

typedef struct tagDOCINFOA {
    int cbSize;
    LPCSTR lpszDocName;
    LPCSTR lpszOutput;
    LPCSTR lpszDatatype;
    DWORD fwType;
} DOCINFOA, *LPDOCINFOA, DOCINFO, *LPDOCINFO;

#define SP_ERROR (-1)
/* A print job of the printer context: its pages go to the printer when the
 * document ends. StartDocA answers the job's number, SP_ERROR on failure. */
int WINAPI StartDocA(HDC hdc, const DOCINFOA* lpdi);
int WINAPI StartPage(HDC hdc);
int WINAPI EndPage(HDC hdc);
int WINAPI EndDoc(HDC hdc);
#define StartDoc StartDocA

#ifdef __cplusplus
}
#endif

#endif
