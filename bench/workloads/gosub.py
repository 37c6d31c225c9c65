c = 0
def count():
    global c
    c = c + 1
for i in range(1, 200001):
    count()
print(c)
