/* The reference of the first frame: a plain emscripten program that fills
 * a 500 x 500 canvas on the page's thread and notes the time it showed. */
#include <emscripten.h>
#include <stdint.h>
#include <stdlib.h>

int main(void) {
    uint32_t* px = malloc(500 * 500 * 4);
    for (int i = 0; i < 500 * 500; i++)
        px[i] = 0xFF000000u | (uint32_t)(i * 2654435761u >> 8);
    EM_ASM(
        {
            var c = document.createElement('canvas');
            c.width = 500;
            c.height = 500;
            document.body.appendChild(c);
            var img = c.getContext('2d').createImageData(500, 500);
            img.data.set(HEAPU8.subarray($0, $0 + 500 * 500 * 4));
            c.getContext('2d').putImageData(img, 0, 0);
            window.firstFrame = performance.now();
        },
        px);
    free(px);
    return 0;
}
