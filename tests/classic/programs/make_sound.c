/* Writes a sine tone as a sound file, its kind from the name (.wav: 16-bit
 * PCM, .mp3: MPEG layer III), through libsndfile.
 * Usage: make_sound FILE HZ SECONDS [RATE [CHANNELS]] */
#include <math.h>
#include <sndfile.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int main(int argc, char** argv) {
    if (argc < 4) {
        fprintf(stderr, "usage: make_sound FILE HZ SECONDS [RATE [CHANNELS]]\n");
        return 2;
    }
    const double hz = atof(argv[2]), seconds = atof(argv[3]);
    SF_INFO info = {0};
    info.samplerate = argc > 4 ? atoi(argv[4]) : 44100;
    info.channels = argc > 5 ? atoi(argv[5]) : 1;
    const size_t len = strlen(argv[1]);
    const int mp3 = len > 4 && strcmp(argv[1] + len - 4, ".mp3") == 0;
    info.format =
        mp3 ? SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III : SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* f = sf_open(argv[1], SFM_WRITE, &info);
    if (f == NULL) {
        fprintf(stderr, "make_sound: %s: %s\n", argv[1], sf_strerror(NULL));
        return 1;
    }
    const long frames = (long)(seconds * info.samplerate);
    short* frame = malloc(sizeof(short) * (size_t)info.channels);
    for (long i = 0; i < frames; ++i) {
        const short s = (short)(12000 * sin(2 * M_PI * hz * (double)i / info.samplerate));
        for (int c = 0; c < info.channels; ++c)
            frame[c] = s;
        sf_writef_short(f, frame, 1);
    }
    free(frame);
    sf_close(f);
    return 0;
}
