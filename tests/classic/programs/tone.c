/* sound(440) for 3 s, or with a WAV file argument PlaySound of it. */
#include <dos.h>
#include <windows.h>

int main(int argc, char** argv) {
    if (argc > 1) return PlaySound(argv[1], NULL, SND_FILENAME | SND_SYNC) ? 0 : 1;
    sound(440);
    delay(3000);
    nosound();
    return 0;
}
