/* Sound on the page: a WAV of PlaySound and the PC speaker's sound(440).
 * Before any key the page's audio waits for a gesture and the program keeps
 * its timing; after one both reach the page's audio worklet. Prints how
 * long each synchronous sound took. */
#include <dos.h>
#include <graphics.h>
#include <stdio.h>
#include <windows.h>
#include <mmsystem.h>

/* A quarter of a second of a 500 Hz square wave, 8000 frames a second. */
static void write_wav(const char* name) {
    static const unsigned char head[44] = {
        'R', 'I', 'F', 'F', 36 + 4000 % 256, 4000 / 256, 0, 0, 'W', 'A', 'V', 'E',
        'f', 'm', 't', ' ', 16, 0, 0, 0, 1, 0, 1, 0, 0x40, 0x1F, 0, 0, 0x80, 0x3E, 0, 0,
        2, 0, 16, 0, 'd', 'a', 't', 'a', 4000 % 256, 4000 / 256, 0, 0};
    FILE* f = fopen(name, "wb");
    fwrite(head, 1, sizeof head, f);
    for (int i = 0; i < 2000; i++) {
        short s = (i / 8) % 2 ? 8000 : -8000;
        fwrite(&s, 2, 1, f);
    }
    fclose(f);
}

static void play(const char* when) {
    DWORD start = GetTickCount();
    BOOL played = PlaySound("tone.wav", NULL, SND_SYNC);
    printf("%s: played %d in %lu ms\n", when, played, (unsigned long)(GetTickCount() - start));
    fflush(stdout);
}

int main(void) {
    write_wav("tone.wav");
    initwindow(200, 80, "Sound test");
    outtextxy(10, 30, "A key, then sounds");
    play("before a key");
    printf("ready\n");
    fflush(stdout);
    getch();
    sound(440);
    delay(300);
    nosound();
    play("after a key");
    getch();
    closegraph();
    return 0;
}
