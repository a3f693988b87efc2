/* Sound files through mciSendString and PlaySound, as Windows-era games
 * play them. Usage:
 *   sounds play FILE          open, play wait, close
 *   sounds two FILE1 FILE2    PlaySound of FILE1 beside MCI's FILE2, at once
 *   sounds stop FILE MS       play, stop after MS milliseconds
 *   sounds repeat FILE MS     play repeat, stop after MS milliseconds
 *   sounds exit FILE          play repeat, PlaySound in a loop, and return */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <windows.h>

static int mci(const char* command) {
    char answer[128], text[256];
    const MCIERROR e = mciSendString(command, answer, sizeof answer, NULL);
    if (e != 0) {
        mciGetErrorString(e, text, sizeof text);
        printf("%s: %lu %s\n", command, (unsigned long)e, text);
    }
    return e == 0;
}

int main(int argc, char** argv) {
    char command[512];
    if (argc < 3) return 2;
    snprintf(command, sizeof command, "open \"%s\" alias tune", argv[2]);
    if (strcmp(argv[1], "two") == 0) {
        if (argc < 4 || !PlaySound(argv[2], NULL, SND_FILENAME | SND_ASYNC)) return 1;
        snprintf(command, sizeof command, "open \"%s\" alias tune", argv[3]);
        return mci(command) && mci("play tune wait") && mci("close tune") ? 0 : 1;
    }
    if (!mci(command)) return 1;
    if (strcmp(argv[1], "exit") == 0)
        return mci("play tune repeat") && PlaySound(argv[2], NULL, SND_ASYNC | SND_LOOP) ? 0 : 1;
    if (strcmp(argv[1], "play") == 0) return mci("play tune wait") && mci("close tune") ? 0 : 1;
    if (argc < 4) return 2;
    if (!mci(strcmp(argv[1], "repeat") == 0 ? "play tune repeat" : "play tune")) return 1;
    Sleep((DWORD)atoi(argv[3]));
    return mci("stop tune") && mci("close tune") ? 0 : 1;
}
