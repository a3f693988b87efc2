/* Tarnwick classic: the multimedia calls of Windows-era programs: sounds
 * (PlaySound, the MCI command strings of mciSendString) and the millisecond
 * clock. Sounds play through the desktop's sound server (PulseAudio or
 * PipeWire), several at once; without a server they are silent (one line
 * on stderr says so) and the calls succeed as if they had played.
 *
 * mciSendString knows these commands, on a device named by the alias given
 * at open or by its file name:
 *   open FILE [type waveaudio|mpegvideo|...] [alias NAME] [shareable]
 *   play NAME [from MS] [to MS] [repeat] [wait] [notify]
 *   stop, pause, resume NAME; seek NAME to start|end|MS
 *   status NAME mode|length|position|ready|volume|time format
 *   set NAME time format milliseconds|ms; setaudio NAME volume to 0..1000
 *   close NAME|all; sysinfo all quantity (open devices)
 * Files are WAV (any of libsndfile's kinds: PCM, float, ADPCM ...), MP3 and
 * the other formats libsndfile reads (FLAC, Ogg Vorbis, AIFF ...). play of a
 * file name not opened opens it for the time it plays. Errors answer with
 * MCI's codes (MCIERR_...), never stopping the program. */
#ifndef TARNWICK_CLASSIC_MMSYSTEM_H
#define TARNWICK_CLASSIC_MMSYSTEM_H

#include "windows.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef UINT MMRESULT;
typedef DWORD MCIERROR;
typedef UINT MCIDEVICEID;

#define TIMERR_NOERROR 0
#define TIMERR_NOCANDO 97
/* Milliseconds since the system started (as GetTickCount). */
TW_API DWORD timeGetTime(void);
/* Timer resolution requests: granted, and of no effect here. */
TW_API MMRESULT timeBeginPeriod(UINT uPeriod);
TW_API MMRESULT timeEndPeriod(UINT uPeriod);

/* Plays a sound file (pszSound with SND_FILENAME, or without). SND_ASYNC
 * returns at once, SND_LOOP repeats until the next call, SND_NOSTOP fails
 * while a sound of PlaySound plays; PlaySound(NULL, 0, 0) and SND_PURGE
 * stop. One sound of PlaySound at a time; those of mciSendString play
 * beside it. */
#define SND_SYNC 0x0000
#define SND_ASYNC 0x0001
#define SND_NODEFAULT 0x0002
#define SND_MEMORY 0x0004
#define SND_LOOP 0x0008
#define SND_NOSTOP 0x0010
#define SND_PURGE 0x0040
#define SND_NOWAIT 0x00002000
#define SND_ALIAS 0x00010000
#define SND_FILENAME 0x00020000
#define SND_RESOURCE 0x00040004
TW_API BOOL PlaySoundA(LPCSTR pszSound, HMODULE hmod, DWORD fdwSound);
#define PlaySound PlaySoundA
TW_API BOOL sndPlaySoundA(LPCSTR pszSound, UINT fuSound);
#define sndPlaySound sndPlaySoundA

/* Runs one command string; an answer (status, open's device number) goes to
 * lpstrReturnString, cut to uReturnLength characters with its 0. Returns 0
 * or an MCIERR_ code. */
TW_API MCIERROR mciSendStringA(LPCSTR lpstrCommand, LPSTR lpstrReturnString, UINT uReturnLength,
                               HWND hwndCallback);
#define mciSendString mciSendStringA
/* The text of an error code, cut to cchText characters with its 0; FALSE
 * for a code MCI does not know. */
TW_API BOOL mciGetErrorStringA(MCIERROR mcierr, LPSTR pszText, UINT cchText);
#define mciGetErrorString mciGetErrorStringA

#define MCIERR_BASE 256
#define MCIERR_INVALID_DEVICE_ID (MCIERR_BASE + 1)
#define MCIERR_UNRECOGNIZED_KEYWORD (MCIERR_BASE + 3)
#define MCIERR_UNRECOGNIZED_COMMAND (MCIERR_BASE + 5)
#define MCIERR_HARDWARE (MCIERR_BASE + 6)
#define MCIERR_INVALID_DEVICE_NAME (MCIERR_BASE + 7)
#define MCIERR_OUT_OF_MEMORY (MCIERR_BASE + 8)
#define MCIERR_DEVICE_OPEN (MCIERR_BASE + 9)
#define MCIERR_CANNOT_LOAD_DRIVER (MCIERR_BASE + 10)
#define MCIERR_MISSING_COMMAND_STRING (MCIERR_BASE + 11)
#define MCIERR_PARAM_OVERFLOW (MCIERR_BASE + 12)
#define MCIERR_MISSING_STRING_ARGUMENT (MCIERR_BASE + 13)
#define MCIERR_BAD_INTEGER (MCIERR_BASE + 14)
#define MCIERR_PARSER_INTERNAL (MCIERR_BASE + 15)
#define MCIERR_DRIVER_INTERNAL (MCIERR_BASE + 16)
#define MCIERR_MISSING_PARAMETER (MCIERR_BASE + 17)
#define MCIERR_UNSUPPORTED_FUNCTION (MCIERR_BASE + 18)
#define MCIERR_FILE_NOT_FOUND (MCIERR_BASE + 19)
#define MCIERR_DEVICE_NOT_READY (MCIERR_BASE + 20)
#define MCIERR_INTERNAL (MCIERR_BASE + 21)
#define MCIERR_DRIVER (MCIERR_BASE + 22)
#define MCIERR_CANNOT_USE_ALL (MCIERR_BASE + 23)
#define MCIERR_MULTIPLE (MCIERR_BASE + 24)
#define MCIERR_EXTENSION_NOT_FOUND (MCIERR_BASE + 25)
#define MCIERR_OUTOFRANGE (MCIERR_BASE + 26)
#define MCIERR_FLAGS_NOT_COMPATIBLE (MCIERR_BASE + 28)
#define MCIERR_FILE_NOT_SAVED (MCIERR_BASE + 30)
#define MCIERR_DEVICE_TYPE_REQUIRED (MCIERR_BASE + 31)
#define MCIERR_DEVICE_LOCKED (MCIERR_BASE + 32)
#define MCIERR_DUPLICATE_ALIAS (MCIERR_BASE + 33)
#define MCIERR_BAD_CONSTANT (MCIERR_BASE + 34)
#define MCIERR_MUST_USE_SHAREABLE (MCIERR_BASE + 35)
#define MCIERR_MISSING_DEVICE_NAME (MCIERR_BASE + 36)
#define MCIERR_BAD_TIME_FORMAT (MCIERR_BASE + 37)
#define MCIERR_NO_CLOSING_QUOTE (MCIERR_BASE + 38)
#define MCIERR_DUPLICATE_FLAGS (MCIERR_BASE + 39)
#define MCIERR_INVALID_FILE (MCIERR_BASE + 40)
#define MCIERR_NULL_PARAMETER_BLOCK (MCIERR_BASE + 41)
#define MCIERR_UNNAMED_RESOURCE (MCIERR_BASE + 42)
#define MCIERR_NEW_REQUIRES_ALIAS (MCIERR_BASE + 43)
#define MCIERR_NOTIFY_ON_AUTO_OPEN (MCIERR_BASE + 44)
#define MCIERR_NO_ELEMENT_ALLOWED (MCIERR_BASE + 45)
#define MCIERR_NONAPPLICABLE_FUNCTION (MCIERR_BASE + 46)
#define MCIERR_ILLEGAL_FOR_AUTO_OPEN (MCIERR_BASE + 47)
#define MCIERR_FILENAME_REQUIRED (MCIERR_BASE + 48)
#define MCIERR_EXTRA_CHARACTERS (MCIERR_BASE + 49)
#define MCIERR_DEVICE_NOT_INSTALLED (MCIERR_BASE + 50)
#define MCIERR_NO_INTEGER (MCIERR_BASE + 56)

#ifdef __cplusplus
}
#endif

#endif
