// Moving car animation
#include<iostream.h>
#include<graphics.h>
#include<conio.h>
#include<dos.h>

void drawcar(int i)
{
    setcolor(WHITE);
    line(50+i,370,90+i,370);
    arc(110+i,370,0,180,20);
    line(130+i,370,220+i,370);
    arc(240+i,370,0,180,20);
    line(260+i,370,300+i,370);
    line(300+i,370,300+i,350);
    line(300+i,350,240+i,330);
    line(240+i,330,200+i,300);
    line(200+i,300,110+i,300);
    line(110+i,300,80+i,330);
    line(80+i,330,50+i,340);
    line(50+i,340,50+i,370);
    circle(110+i,370,17);
    circle(240+i,370,17);
    setfillstyle(SOLID_FILL, RED);
    floodfill(150+i,330,WHITE);
}

void main()
{
    int gd=DETECT,gm,i;
    clrscr();
    initgraph(&gd,&gm,"C:\\TURBOC3\\BGI");
    for(i=0;i<=300;i+=5)
    {
        cleardevice();
        setcolor(GREEN);
        line(0,390,getmaxx(),390);
        drawcar(i);
        delay(5);
    }
    outtextxy(200,100,"Press any key to exit");
    getch();
    closegraph();
    cout<<"car reached "<<i<<endl;
}
