/* Tarnwick classic: lets a program whose main returns void build as C and
 * as C++. The bgi command adds it to such a file: the program's main
 * becomes BGI__void_main, which the main below calls. Define BGI__MAIN_ARGS
 * when that main takes argc and argv. */
#ifndef TARNWICK_VOID_MAIN_H
#define TARNWICK_VOID_MAIN_H

#ifdef __cplusplus
extern "C" {
#endif
#ifdef BGI__MAIN_ARGS
void BGI__void_main(int argc, char** argv);
#else
void BGI__void_main(void);
#endif
#ifdef __cplusplus
}
#endif

#ifdef BGI__MAIN_ARGS
int main(int argc, char** argv) {
    BGI__void_main(argc, argv);
    return 0;
}
#else
int main(void) {
    BGI__void_main();
    return 0;
}
#endif

#define main BGI__void_main

#endif
