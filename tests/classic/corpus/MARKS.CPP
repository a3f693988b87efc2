// Turbo C++ records in a binary file, read back with ios::nocreate and
// drawn as a bar chart.
#include <fstream.h>
#include <iostream.h>
#include <graphics.h>
#include <conio.h>
#include <string.h>

class student {
    int roll;
    char name[20];
    int marks;
public:
    void set(int r, char *n, int m) { roll = r; strcpy(name, n); marks = m; }
    int getmarks() { return marks; }
    char *getname() { return name; }
};

void main()
{
    student s;
    ofstream out("STUDENT.DAT", ios::binary | ios::out);
    s.set(1, "Asha", 88); out.write((char *)&s, sizeof(s));
    s.set(2, "Ravi", 72); out.write((char *)&s, sizeof(s));
    s.set(3, "Meena", 95); out.write((char *)&s, sizeof(s));
    out.close();

    ifstream none("NONE.DAT", ios::in | ios::nocreate);
    fstream nofile("NONE.DAT", ios::in | ios::out | ios::nocreate);
    int missing = !none && !nofile;

    int gd = DETECT, gm, n = 0;
    initgraph(&gd, &gm, "C:\\TC\\BGI");
    ifstream in("STUDENT.DAT", ios::binary | ios::in | ios::nocreate);
    while (in.read((char *)&s, sizeof(s))) {
        setfillstyle(SOLID_FILL, LIGHTGREEN);
        bar(100 + n * 120, 400 - s.getmarks() * 3, 180 + n * 120, 400);
        outtextxy(110 + n * 120, 410, s.getname());
        n++;
    }
    getch();
    closegraph();
    cout << n << " records, " << (missing ? "no NONE.DAT" : "NONE.DAT opened") << endl;
}
