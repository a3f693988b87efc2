#!/bin/bash
# Each classic header compiles as C and as C++, alone, before and after
# graphics.h and in either order with stdlib.h, and its names are usable.
# Usage: headers_compile.sh <classic include dir> <graphics.h dir> <tw/export.h dir>
set -uo pipefail
classic=$1
graphics=$2
export_dir=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0

# header | languages | a statement using its names
cases=(
    "conio.h|c c++|clrscr(); gotoxy(1, 2); textcolor(RED); (void)kbhit; (void)getche; cprintf(\"%d\", BLINK); window(1, 1, 40, 10); delline(); insline(); int window = wherex() + wherey(); (void)window; struct text_info ti; gettextinfo(&ti); _wscroll = directvideo = ti.curx; char cells[4]; (void)gettext(1, 1, 2, 1, cells); (void)puttext(1, 1, 2, 1, cells); (void)movetext(1, 1, 2, 1, 3, 1); (void)cgets; (void)cscanf; if (0) (void)getpass(\"?\");"
    "dos.h|c c++|union REGS r; r.x.ax = 0; r.h.bl = 1; int86(0x33, &r, &r); sound(440); nosound(); char far* p = 0; (void)p; disable(); enable(); if (p) setvect(0x1C, getvect(0x1C)); if (p) { pokeb(0xB800, 0, peekb(0x40, 0x17)); poke(0xB800, 2, peek(0x40, 0x1A)); outportb(0x61, inportb(0x61)); outport(0x3C8, inport(0x3DA)); outp(0x43, inp(0x42)); union REGS q; q.h.ah = 0x30; intdos(&q, &q); } struct date d; struct time t; unixtodos(dostounix(&d, &t), &d, &t); struct dostime_t dt; _dos_gettime(&dt); struct dosdate_t dd; _dos_getdate(&dd);"
    "mmsystem.h|c c++|char a[64]; MCIERROR e = mciSendString(\"open x.wav alias s\", a, sizeof a, GetActiveWindow()); (void)mciGetErrorString(e, a, sizeof a); (void)(MCIERR_FILE_NOT_FOUND + timeGetTime() + timeBeginPeriod(1) + timeEndPeriod(1)); if (0) (void)(PlaySound(TEXT(\"x.wav\"), NULL, SND_FILENAME | SND_ASYNC | SND_LOOP) + sndPlaySound(\"x\", SND_ASYNC));"
    "_null.h|c c++|void* p = NULL; (void)p;"
    "windows.h|c c++|TCHAR t[] = TEXT(\"a\"); LPTSTR s = t; LPCTSTR c2 = _T(\"b\"); (void)s; (void)c2; if (GetForegroundWindow() == GetActiveWindow()) (void)mciSendString; POINT p; GetCursorPos(&p); (void)(GetAsyncKeyState(VK_LEFT) & 0x8000); Sleep(1); COLORREF c = RGB(1, 2, 3); (void)c; (void)GetSystemMetrics(SM_CXSCREEN); (void)GetTickCount(); (void)PlaySound; if (0) (void)((MessageBox(NULL, \"?\", \"Game\", MB_YESNOCANCEL | MB_ICONEXCLAMATION | MB_DEFBUTTON2 | MB_TOPMOST) == IDYES) + (MessageBox(NULL, \"x\", \"y\", MB_RETRYCANCEL | MB_ICONSTOP | MB_SYSTEMMODAL) == IDRETRY) + MB_ABORTRETRYIGNORE + IDABORT + IDIGNORE + MB_ICONASTERISK + MB_ICONHAND); RECT r; LARGE_INTEGER q; char n[MAX_PATH]; ZeroMemory(n, sizeof n); if (0) (void)(GetWindowRect(GetConsoleWindow(), &r) + GetClientRect(NULL, &r) + ScreenToClient(NULL, &p) + ClientToScreen(NULL, &p) + ShowWindow(NULL, SW_HIDE) + FreeConsole() + AllocConsole() + QueryPerformanceCounter(&q) + QueryPerformanceFrequency(&q) + MessageBeep(MB_OK)); if (0) { HANDLE h = CreateThread(NULL, 0, NULL, NULL, 0, NULL); (void)(WaitForSingleObject(h, INFINITE) == WAIT_OBJECT_0); CloseHandle(h); } SYSTEMTIME st; GetLocalTime(&st); GetSystemTime(&st); if (0) (void)SetWindowText(NULL, \"t\");"
    "tarnwick_classic.h|c c++|char s[12]; itoa(random(10), s, 10); randomize(); (void)ltoa; (void)gets(s); strnset(strset(s, 'x'), 'y', 1); if (0) (void)system(\"cls\");"
    "bios.h|c c++|(void)(bioskey(1) >> 8); long t = biostime(0, 0L); (void)t; (void)_bios_keybrd(_NKEYBRD_READY);"
    "values.h|c c++|int i = MAXINT; long l = MAXLONG; short s = MAXSHORT; double d = MAXDOUBLE + MAXFLOAT + MINDOUBLE; (void)(BITS(int) + INTBITS + HIBITI + DMAXEXP + i + l + s + d);"
    "alloc.h|c c++|char far* p = (char far*)farmalloc(4); farfree(p); (void)(coreleft() + farcoreleft());"
    "mem.h|c c++|char b[4]; memset(b, 0, sizeof b); setmem(b, 2, 'x'); movmem(b, b + 1, 2);"
    "dir.h|c c++|struct ffblk f; if (findfirst(\"C:\\\\*.*\", &f, FA_DIREC) == 0) (void)findnext(&f); char d[MAXDRIVE], p[MAXDIR], n[MAXFILE], e[MAXEXT], m[MAXPATH]; (void)fnsplit(\"a.b\", d, p, n, e); fnmerge(m, d, p, n, e); if (0) (void)(mkdir(\"x\") + mkdir(\"y\", 0755) + getdisk() + getcurdir(0, p)); FILE* fp = fopen(\"C:\\\\X.DAT\", \"r\"); if (fp) fclose(fp);"
    "io.h|c c++|int fd = open(\"/dev/null\", O_RDONLY | O_BINARY); (void)(filelength(fd) + tell(fd) + eof(fd) + setmode(fd, O_TEXT)); if (fd < 0) (void)chsize(fd, 0); close(fd);"
    "process.h|c c++|if (0) exit(getpid() ? 0 : 1); if (0) (void)_beginthread(0, 0, NULL);"
    "iostream.h|c++|cout << hex << 1 << endl; ios::fmtflags f = cout.flags(); (void)f;"
    "fstream.h|c++|ifstream in(\"x\"); ofstream out; (void)in; (void)out; fstream f(\"y\", ios::in | ios::out | ios::nocreate | ios::binary); (void)f;"
    "iomanip.h|c++|cout << setw(4) << setprecision(2) << 1.5 << endl;"
)
orders=("H" "graphics.h H" "H stdlib.h graphics.h" "stdlib.h H")
# Beside the other classic headers, as the bgi command builds them.
bgi_orders=("conio.h H windows.h graphics.h" "windows.h graphics.h H conio.h")

for entry in "${cases[@]}"; do
    IFS='|' read -r header languages use <<<"$entry"
    for lang in $languages; do
        for order in "${orders[@]}" "${bgi_orders[@]}"; do
            defines=()
            case "$order" in conio.h* | windows.h*) defines=(-DBGI__BUILT_BY_BGI -include tarnwick_classic.h) ;; esac
            src="$tmp/case.$([ "$lang" = c ] && echo c || echo cpp)"
            : >"$src"
            for h in $order; do
                [ "$h" = H ] && h=$header
                echo "#include <$h>" >>"$src"
            done
            # graphics.h names stay usable beside the header.
            extra=""
            case "$order" in *graphics.h*) extra="setcolor(getmaxcolor()); (void)getch;" ;; esac
            echo "int use(void) { $use $extra return 0; }" >>"$src"
            if [ "$lang" = c ]; then
                cc=(gcc -std=gnu11)
            else
                cc=(g++ -std=gnu++14)
            fi
            if ! out=$("${cc[@]}" "${defines[@]}" -fsyntax-only -Wall -Werror -Wno-unused-variable \
                -I"$classic" -I"$graphics" -I"$export_dir" "$src" 2>&1); then
                echo "FAIL: $header as $lang, order: $order"
                echo "$out" | head -5
                failures=$((failures + 1))
            fi
        done
    done
done
[ "$failures" -eq 0 ] && echo "all headers compile" || exit 1
